'use strict';
// The game's frames on the canvas. With WebGL the 16-bit frame goes up as it is, a 5:6:5 texture,
// and the GPU widens each field by repeating its top bits (as the captures do) and scales with
// nearest filtering; without it (or with WebGL drawn by the processor) a 2D canvas takes the frame
// widened here, through a table. Only the rows that changed are sent.
self.BrindlewayPicture = (() => {
  const VERTICES = `
    attribute vec2 corner;
    varying vec2 place;
    void main() {
      place = corner;
      gl_Position = vec4(corner.x * 2.0 - 1.0, 1.0 - corner.y * 2.0, 0.0, 1.0);
    }`;
  // The texel's fields back as whole numbers, then each widened to 8 bits: a 5:5:5 frame (format 15)
  // went up as 5:6:5 too, so its fields are found again from the whole 16 bits.
  const FRAGMENTS = `
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D frame;
    uniform bool fifteen;
    varying vec2 place;
    float widen(float value, float bits) {
      return (value * exp2(8.0 - bits) + floor(value / exp2(2.0 * bits - 8.0))) / 255.0;
    }
    void main() {
      vec3 texel = texture2D(frame, place).rgb;
      vec3 fields = floor(texel * vec3(31.0, 63.0, 31.0) + 0.5);
      if (fifteen) {
        float bits = fields.r * 2048.0 + fields.g * 32.0 + fields.b;
        fields = vec3(mod(floor(bits / 1024.0), 32.0), mod(floor(bits / 32.0), 32.0), fields.b);
        gl_FragColor = vec4(widen(fields.r, 5.0), widen(fields.g, 5.0), widen(fields.b, 5.0), 1.0);
      } else {
        gl_FragColor = vec4(widen(fields.r, 5.0), widen(fields.g, 6.0), widen(fields.b, 5.0), 1.0);
      }
    }`;

  // WebGL drawn by the processor (no graphics card, or none the browser uses) costs the page more
  // than the 2D canvas does; the native window passes such a renderer by too.
  function softwareRenderer() {
    const probe = document.createElement('canvas').getContext('webgl');
    const info = probe?.getExtension('WEBGL_debug_renderer_info');
    const name = info ? probe.getParameter(info.UNMASKED_RENDERER_WEBGL) : '';
    probe?.getExtension('WEBGL_lose_context')?.loseContext();
    return /SwiftShader|llvmpipe|softpipe|Software/i.test(name);
  }

  function webgl(canvas) {
    // The drawing buffer is kept between frames: an unchanged frame is not drawn again.
    const gl = canvas.getContext('webgl', { alpha: false, antialias: false, depth: false, preserveDrawingBuffer: true });
    if (!gl) return null;
    const shader = (type, source) => {
      const made = gl.createShader(type);
      gl.shaderSource(made, source);
      gl.compileShader(made);
      return made;
    };
    const program = gl.createProgram();
    gl.attachShader(program, shader(gl.VERTEX_SHADER, VERTICES));
    gl.attachShader(program, shader(gl.FRAGMENT_SHADER, FRAGMENTS));
    gl.linkProgram(program);
    if (!gl.getProgramParameter(program, gl.LINK_STATUS)) return null;
    gl.useProgram(program);
    gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
    gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([0, 0, 1, 0, 0, 1, 1, 1]), gl.STATIC_DRAW);
    const corner = gl.getAttribLocation(program, 'corner');
    gl.enableVertexAttribArray(corner);
    gl.vertexAttribPointer(corner, 2, gl.FLOAT, false, 0, 0);
    gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
    for (const [name, value] of [[gl.TEXTURE_MIN_FILTER, gl.NEAREST], [gl.TEXTURE_MAG_FILTER, gl.NEAREST],
                                 [gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE], [gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE]])
      gl.texParameteri(gl.TEXTURE_2D, name, value);
    gl.pixelStorei(gl.UNPACK_ALIGNMENT, 2);
    const fifteen = gl.getUniformLocation(program, 'fifteen');
    let size = '';
    return {
      kind: 'webgl',
      draw(heap, ptr, width, height, format, top, bottom) {
        if (size !== `${width}x${height}`) {
          size = `${width}x${height}`;
          gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGB, width, height, 0, gl.RGB, gl.UNSIGNED_SHORT_5_6_5, null);
          gl.viewport(0, 0, width, height);
        }
        const rows = heap.subarray((ptr >> 1) + top * width, (ptr >> 1) + bottom * width);
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, top, width, bottom - top, gl.RGB, gl.UNSIGNED_SHORT_5_6_5, rows);
        gl.uniform1i(fifteen, format === 15 ? 1 : 0);
        gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
      },
    };
  }

  // Display pixels to canvas pixels: each field widened by repeating its top bits, as the captures are.
  function makePalette(format) {
    const table = new Uint32Array(65536);
    for (let p = 0; p < 65536; ++p) {
      let r, g, b;
      if (format === 15) {
        r = (p >> 10) & 31; g = (p >> 5) & 31; b = p & 31;
        g = (g << 3) | (g >> 2);
      } else {
        r = (p >> 11) & 31; g = (p >> 5) & 63; b = p & 31;
        g = (g << 2) | (g >> 4);
      }
      table[p] = 0xff000000 | ((b << 3) | (b >> 2)) << 16 | g << 8 | ((r << 3) | (r >> 2));
    }
    return table;
  }

  function canvas2d(canvas) {
    const context = canvas.getContext('2d');
    let image = null;
    let image32 = null;
    let palette = null;
    let paletteFormat = 0;
    return {
      kind: '2d',
      draw(heap, ptr, width, height, format, top, bottom) {
        if (!image || image.width !== width || image.height !== height) {
          image = context.createImageData(width, height);
          image32 = new Uint32Array(image.data.buffer);
        }
        if (format !== paletteFormat) {
          palette = makePalette(format);
          paletteFormat = format;
        }
        const from = ptr >> 1;
        for (let i = top * width; i < bottom * width; ++i) image32[i] = palette[heap[from + i]];
        context.putImageData(image, 0, 0, 0, top, width, bottom - top);
      },
    };
  }

  // The canvas's picture: WebGL where the browser has it on a graphics card, else the 2D canvas;
  // `choice` ('webgl' or '2d', from the page's ?canvas=) takes one whatever the renderer.
  return {
    create(canvas, choice) {
      const gl = choice === 'webgl' || (choice !== '2d' && !softwareRenderer());
      return (gl && webgl(canvas)) || canvas2d(canvas);
    },
  };
})();
