// Replays the model's drawing calls on an HTML canvas, crisp at any devicePixelRatio.

const CallSize = 7;
const OpRectangle = 1;
const OpLetter = 2;

// The model's colours are 0x00BBGGRR.
function cssColor(c) {
  return `rgb(${c & 0xff},${(c >> 8) & 0xff},${(c >> 16) & 0xff})`;
}

// Sizes the canvas's backing store to its CSS size times the pixel ratio.
export function fitCanvas(canvas, width, height) {
  const ratio = window.devicePixelRatio || 1;
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  const w = Math.round(width * ratio);
  const h = Math.round(height * ratio);
  if (canvas.width !== w) canvas.width = w;
  if (canvas.height !== h) canvas.height = h;
  return ratio;
}

// Each edge goes to a whole device pixel, so no line is blurred across two;
// (dx, dy) shifts every call, in CSS pixels.
export function replay(canvas, calls, { clear = null, dx = 0, dy = 0 } = {}) {
  const ratio = window.devicePixelRatio || 1;
  const ctx = canvas.getContext('2d');
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  if (clear) {
    ctx.fillStyle = clear;
    ctx.fillRect(0, 0, canvas.width, canvas.height);
  } else {
    ctx.clearRect(0, 0, canvas.width, canvas.height);
  }
  const px = (v) => Math.round(v * ratio);
  for (let i = 0; i + CallSize <= calls.length; i += CallSize) {
    const x1 = px(calls[i + 1] + dx);
    const y1 = px(calls[i + 2] + dy);
    const x2 = px(calls[i + 3] + dx);
    const y2 = px(calls[i + 4] + dy);
    if (calls[i] === OpRectangle) {
      // The outline one CSS pixel wide, the inside filled: two fills, as the desktop's canvas does.
      const line = Math.max(1, px(1));
      ctx.fillStyle = cssColor(calls[i + 5]);
      ctx.fillRect(x1, y1, x2 - x1, y2 - y1);
      if (x2 - x1 > 2 * line && y2 - y1 > 2 * line) {
        ctx.fillStyle = cssColor(calls[i + 6]);
        ctx.fillRect(x1 + line, y1 + line, x2 - x1 - 2 * line, y2 - y1 - 2 * line);
      }
    } else if (calls[i] === OpLetter) {
      const size = Math.max(Math.round((y2 - y1) * 11 / 20), 6);
      ctx.fillStyle = cssColor(calls[i + 6]);
      ctx.font = `bold ${size}px sans-serif`;
      ctx.textAlign = 'center';
      ctx.textBaseline = 'middle';
      ctx.fillText(String.fromCharCode(calls[i + 5]), (x1 + x2) / 2, (y1 + y2) / 2);
    }
  }
}

// The pixels [left, right) x [top, bottom) the calls cover; null for none.
export function bounds(calls) {
  let box = null;
  for (let i = 0; i + CallSize <= calls.length; i += CallSize) {
    const [x1, y1, x2, y2] = [calls[i + 1], calls[i + 2], calls[i + 3], calls[i + 4]];
    if (!box) box = { left: x1, top: y1, right: x2, bottom: y2 };
    else {
      box.left = Math.min(box.left, x1);
      box.top = Math.min(box.top, y1);
      box.right = Math.max(box.right, x2);
      box.bottom = Math.max(box.bottom, y2);
    }
  }
  return box;
}
