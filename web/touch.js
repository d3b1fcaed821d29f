'use strict';
// The touch controls, on a touch screen only: a direction pad and the action buttons, each holding
// its game key (data-key, the game's scan code) while a finger is on it, with any number of fingers
// at once; a finger sliding from one control to the next moves its press. A tap on the picture is
// Return on the pages that wait for it, and stays a click on the menu.
(() => {
  const RETURN = 0x1c;
  const controls = document.getElementById('touch');
  const canvas = document.getElementById('canvas');
  const buttons = Array.from(controls.querySelectorAll('[data-key]'));
  const fingers = new Map();  // a touch's identifier: the control it holds, or RETURN for a tap
  const page = window.brindleway;

  const keyOf = (held) => (held === RETURN ? RETURN : Number(held.dataset.key));
  function report(held, down) {
    if (page.running) page.game._brindleway_touch_key(keyOf(held), down);
  }
  function showHeld() {
    const held = new Set(fingers.values());
    for (const button of buttons) button.classList.toggle('held', held.has(button));
  }
  function hold(id, control) {
    const was = fingers.get(id);
    if (was === control) return;
    if (was !== undefined) report(was, false);
    if (control) {
      fingers.set(id, control);
      report(control, true);
    } else {
      fingers.delete(id);
    }
    showHeld();
  }
  const controlUnder = (touch) =>
    document.elementFromPoint(touch.clientX, touch.clientY)?.closest('#touch [data-key]') || null;

  function show() {
    if (!controls.hidden) return;
    controls.hidden = false;
    document.body.classList.add('touch');
  }
  if (matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0) show();
  window.addEventListener('touchstart', show, { passive: true });

  const options = { passive: false };
  controls.addEventListener('touchstart', (event) => {
    event.preventDefault();
    for (const touch of event.changedTouches) hold(touch.identifier, controlUnder(touch));
  }, options);
  controls.addEventListener('touchmove', (event) => {
    event.preventDefault();
    for (const touch of event.changedTouches) hold(touch.identifier, controlUnder(touch));
  }, options);
  canvas.addEventListener('touchstart', (event) => {
    if (!page.running || !page.game._brindleway_tap_is_return()) return;  // the menu: the tap's click goes through
    event.preventDefault();
    for (const touch of event.changedTouches) hold(touch.identifier, RETURN);
  }, options);
  for (const target of [controls, canvas]) {
    for (const type of ['touchend', 'touchcancel']) {
      target.addEventListener(type, (event) => {
        for (const touch of event.changedTouches) hold(touch.identifier, null);
        if (page.running) page.startAudio();  // browsers let a page sound once a touch has ended
      });
    }
  }

  // Every finger let go without telling the game (it let go of all keys itself, or has ended).
  page.controls = {
    forget() {
      fingers.clear();
      showHeld();
    },
  };
})();
