// The floor for the game page: a bare WebGL 1 page that draws a room's pictures
// every animation frame, where layout.json puts them, with the browser's own
// picture decoder and no engine. The finger drags the tool; nothing else moves.
// It sets window.firstFrameAt (performance.now() of its first drawn frame), as
// the game page sets Module.firstFrameAt.
'use strict';

const VERTEX = `
attribute vec2 position;
attribute vec2 uv;
uniform vec2 outputSize;
uniform vec4 box;
varying vec2 pictureUv;
void main() {
  vec2 at = box.xy + position * box.zw;
  gl_Position = vec4(at.x * 2.0 / outputSize.x - 1.0, 1.0 - at.y * 2.0 / outputSize.y, 0.0, 1.0);
  pictureUv = uv;
}`;
const FRAGMENT = `
precision mediump float;
uniform sampler2D picture;
uniform float opacity;
varying vec2 pictureUv;
void main() { gl_FragColor = texture2D(picture, pictureUv) * vec4(1.0, 1.0, 1.0, opacity); }`;

function program(gl) {
  const made = gl.createProgram();
  for (const [type, source] of [[gl.VERTEX_SHADER, VERTEX], [gl.FRAGMENT_SHADER, FRAGMENT]]) {
    const shader = gl.createShader(type);
    gl.shaderSource(shader, source);
    gl.compileShader(shader);
    gl.attachShader(made, shader);
  }
  gl.linkProgram(made);
  return made;
}

async function texture(gl, name) {
  const image = new Image();
  image.src = name;
  await image.decode();
  const made = gl.createTexture();
  gl.bindTexture(gl.TEXTURE_2D, made);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, gl.LINEAR);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE);
  gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE);
  gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, image);
  return made;
}

async function start() {
  const canvas = document.getElementById('canvas');
  canvas.width = Math.round(canvas.clientWidth * devicePixelRatio);
  canvas.height = Math.round(canvas.clientHeight * devicePixelRatio);
  const gl = canvas.getContext('webgl', { alpha: false, depth: false, stencil: false, antialias: false });
  const layout = await (await fetch('layout.json')).json();
  const names = [...new Set(layout.sprites.map((sprite) => sprite.image))];
  const textures = new Map(await Promise.all(names.map(async (name) => [name, await texture(gl, name)])));

  // Design points (origin bottom left) to drawing-buffer pixels (origin top left).
  const sx = canvas.width / layout.design[0];
  const sy = canvas.height / layout.design[1];
  const boxes = layout.sprites.map(({ box: [x, y, w, h] }) => [x * sx, (layout.design[1] - y - h) * sy, w * sx, h * sy]);
  const tool = layout.sprites.findIndex((sprite) => sprite.image === layout.tool);
  let grip = null;
  const finger = (event) => {
    const touch = event.touches[0];
    return touch && [touch.clientX * devicePixelRatio, touch.clientY * devicePixelRatio];
  };
  canvas.addEventListener('touchstart', (event) => {
    const at = finger(event);
    if (at && tool >= 0) grip = [boxes[tool][0] - at[0], boxes[tool][1] - at[1]];
  });
  canvas.addEventListener('touchmove', (event) => {
    const at = finger(event);
    if (at && grip) [boxes[tool][0], boxes[tool][1]] = [at[0] + grip[0], at[1] + grip[1]];
  });
  canvas.addEventListener('touchend', () => { grip = null; });

  const drawing = program(gl);
  gl.useProgram(drawing);
  const quad = gl.createBuffer();
  gl.bindBuffer(gl.ARRAY_BUFFER, quad);
  gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([0, 0, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 1, 0, 1]),
    gl.STATIC_DRAW);
  for (const [name, offset] of [['position', 0], ['uv', 8]]) {
    const location = gl.getAttribLocation(drawing, name);
    gl.enableVertexAttribArray(location);
    gl.vertexAttribPointer(location, 2, gl.FLOAT, false, 16, offset);
  }
  gl.uniform2f(gl.getUniformLocation(drawing, 'outputSize'), canvas.width, canvas.height);
  const boxUniform = gl.getUniformLocation(drawing, 'box');
  const opacityUniform = gl.getUniformLocation(drawing, 'opacity');
  gl.enable(gl.BLEND);
  gl.blendFunc(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA);
  gl.viewport(0, 0, canvas.width, canvas.height);

  const frame = () => {
    gl.clearColor(0, 0, 0, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    layout.sprites.forEach((sprite, index) => {
      gl.bindTexture(gl.TEXTURE_2D, textures.get(sprite.image));
      gl.uniform4fv(boxUniform, boxes[index]);
      gl.uniform1f(opacityUniform, sprite.opacity / 255);
      gl.drawArrays(gl.TRIANGLES, 0, 6);
    });
    if (window.firstFrameAt === undefined) window.firstFrameAt = performance.now();
    requestAnimationFrame(frame);
  };
  frame();
}

start();
