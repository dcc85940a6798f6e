// The session in WebAssembly on a worker of its own, so a solver's search never holds up the page.
/* global FivoraModule */
importScripts('fivora.js');

// What a command may be asked for, and the arguments each takes.
const calls = new Set([
  'pieceButton', 'mouseDown', 'mouseMove', 'keyDown', 'rotate', 'flip', 'remove', 'undo', 'redo', 'restart',
  'changeGrid', 'chooseHoles', 'paste', 'copy', 'hint', 'solve', 'setWaysToFinish', 'newChallenge',
  'dailyChallenge', 'challengeCode', 'tick', 'setActive', 'setConsent', 'setLayout', 'setShowLetters', 'drawPiece',
]);

FivoraModule().then((module) => {
  const session = new module.Session();
  // Every answer carries the game as it is now and its picture, so the page never asks again.
  const answer = (id, extra) => {
    const picture = Int32Array.from(session.draw());
    postMessage({ id, state: session.state(), note: session.note(), text: session.copy(), calls: picture, ...extra }, [picture.buffer]);
  };
  onmessage = ({ data }) => {
    const { id, name, args } = data;
    if (!calls.has(name)) {
      answer(id, { error: `no such call: ${name}` });
      return;
    }
    let value;
    try {
      value = session[name](...args);
    } catch (error) {
      // The session cannot go on: the page says so rather than waiting for ever.
      postMessage({ id, error: String(error) });
      return;
    }
    if (name === 'drawPiece') answer(id, { value: Int32Array.from(value) });
    else if (value && typeof value === 'object' && 'repaint' in value) answer(id, { change: value });
    else answer(id, { value });
  };
  postMessage({ id: 0, letters: module.pieceLetters(), boards: module.namedBoards() });
  answer(0, {});
}).catch((error) => postMessage({ id: -1, error: String(error) }));
