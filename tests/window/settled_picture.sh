# Sourced inside the window tests' X server. differing SHOT EXPECTED: the pixels of window $win's
# picture (saved as SHOT) that differ from EXPECTED, once the window has settled on it: a loaded
# machine may take a while to draw the first frame.
differing() {
  local count
  for _ in $(seq 1 20); do
    import -window "$win" "$1"
    count=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
    [ "$count" = 0 ] && break
    sleep 0.5
  done
  echo "$count"
}
