// The page's front end: binds events, menus and dialogs to the session in WebAssembly, on its worker, and shows what each command changed.
import * as words from './words.js';
import { bounds, fitCanvas, replay } from './draw.js';
import { buildMenus, menuOpen, setChecked, setEnabled } from './menus.js';
import { choiceBox, confirmBox, inputBox, solutionsBox, textBox } from './dialogs.js';
import { startSession } from './remote.js';
import * as language from './language.js';

const $ = (id) => document.getElementById(id);

// The key codes and modifier bits the model's keyboard handler takes.
const Keys = { Enter: 13, Escape: 27, ' ': 32, ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40 };
const Shift = 1;
const Alt = 2;
const Ctrl = 4;
const Meta = 8;

// Room round the board on its canvas, and the drop zone's strip right of it.
const Margin = 8;
const ZoneWidth = 44;
const IconSize = 40;
const IconCell = 6;

function start(remote) {
  const { call, letters, boards } = remote;
  const canvas = $('board');
  const zone = $('dropzone');
  const pieceButtons = [];
  let layout = { originX: Margin, originY: Margin, cell: 40 };
  let state = remote.latest.state;
  let note = remote.latest.note;
  let storeNote = remote.latest.storeNote;
  let otherTab = remote.latest.otherTab;
  let picture = remote.latest.calls;
  // The board's text is kept at hand: a copy event must be answered at once.
  let boardText = remote.latest.text;
  let drawPending = false;
  let message = '';
  let showTimer = false;
  let ticker = null;
  let busy = false;

  // ---- the status line ----------------------------------------------------

  // A tab that does not hold the database offers to take it from the other.
  const takeOverButton = document.createElement('button');
  takeOverButton.id = 'take-over';
  takeOverButton.type = 'button';
  takeOverButton.textContent = words.takeOver;
  takeOverButton.hidden = true;
  takeOverButton.addEventListener('click', async () => {
    take(await call('takeOver'));
    refresh();
    await layOut();
  });
  $('status').append(takeOverButton);

  function setMessage(text) {
    if (text === message) return;
    message = text;
    $('message').textContent = text;
  }

  // What the store says stands beside the game's note.
  function showNote() {
    const said = [words.noteText(note, letters), words.storeNoteText(storeNote, otherTab)];
    $('note').textContent = said.filter((text) => text).join(' · ');
    takeOverButton.hidden = !otherTab;
  }

  // ---- drawing ------------------------------------------------------------

  function draw() {
    drawPending = false;
    replay(canvas, picture);
  }

  function scheduleDraw() {
    if (drawPending) return;
    drawPending = true;
    requestAnimationFrame(draw);
  }

  // What the worker answered: the game now, its note and its picture.
  function take(answer) {
    state = answer.state;
    note = answer.note;
    storeNote = answer.storeNote;
    otherTab = answer.otherTab;
    picture = answer.calls;
    boardText = answer.text;
    return answer;
  }

  // Cells as large as the room allows, from 12 to 48 pixels.
  async function layOut() {
    const area = $('area');
    const room = { width: area.clientWidth, height: area.clientHeight };
    const fit = Math.min((room.width - 2 * Margin - ZoneWidth) / state.cols, (room.height - 2 * Margin - 2) / state.rows);
    const cell = Math.max(12, Math.min(48, Math.floor(fit)));
    layout = { originX: Margin, originY: Margin, cell };
    take(await call('setLayout', layout.originX, layout.originY, cell));
    const width = Margin + state.cols * cell + 1 + ZoneWidth;
    const height = 2 * Margin + state.rows * cell + 1;
    fitCanvas(canvas, width, height);
    $('stage').style.width = `${width}px`;
    Object.assign(zone.style, {
      left: `${Margin + state.cols * cell + 6}px`,
      top: `${Margin}px`,
      width: `${ZoneWidth - 10}px`,
      height: `${state.rows * cell}px`,
    });
    // Too short for its words on a flat board: the dashed strip and its hint alone.
    zone.classList.toggle('short', state.rows * cell < 96);
    draw();
  }

  function drawIcons() {
    pieceButtons.forEach(async (button, n) => {
      const icon = button.querySelector('canvas');
      // Centred by its squares, whatever square is its anchor.
      const calls = (await call('drawPiece', n, IconCell, 0, 0)).value;
      fitCanvas(icon, IconSize, IconSize);
      const box = bounds(calls);
      const dx = Math.round(IconSize / 2 - (box.left + box.right) / 2);
      const dy = Math.round(IconSize / 2 - (box.top + box.bottom) / 2);
      replay(icon, calls, { clear: '#fff', dx, dy });
    });
  }

  // ---- what a command changed ----------------------------------------------

  function refresh() {
    if (state.closed) return;
    pieceButtons.forEach((button, n) => {
      const locked = ((state.locked >> n) & 1) === 1;
      button.setAttribute('aria-pressed', state.buttonDown[n] ? 'true' : 'false');
      button.classList.toggle('locked', locked);
      button.setAttribute('aria-label', words.pieceButtonName(letters[n], n, state.placed[n]));
      if (locked) button.setAttribute('aria-description', words.lockedText(letters[n]));
      else button.removeAttribute('aria-description');
    });
    document.body.classList.toggle('letters', state.showLetters);
    setEnabled(items.undo, state.canUndo);
    setEnabled(items.redo, state.canRedo);
    actionButtons.undo.disabled = !state.canUndo;
    actionButtons.redo.disabled = !state.canRedo;
    boards.forEach((b, i) => setChecked(items[`grid${i}`], !state.choosingHoles && b.name === state.board));
    setChecked(items.holes, state.choosingHoles);
    setChecked(items.ways, state.waysToFinish);
    setChecked(items.letters, state.showLetters);
    setChecked(items.timer, showTimer);
    const label = words.challengeLabel(state.challenge, state.daily);
    $('challenge').textContent = label;
    $('challenge').hidden = !label;
    $('timer').textContent = words.timeText(state.elapsedMs);
    $('timer').hidden = !showTimer;
    canvas.setAttribute('aria-label', words.boardName(state.rows, state.cols, state.placedCount));
    showNote();
    runClock();
    followAddress();
  }

  // Shows what a command changed, as the desktop window does: the picture,
  // another board's layout, and why the step did nothing.
  async function apply(answer) {
    const { change } = take(answer);
    // Another board is laid out by its own size.
    if (change.board) await layOut();
    else if (change.repaint !== 0) scheduleDraw();
    refresh();
    if (change.miss) setMessage(words.missText(change.miss, change.missPiece >= 0 ? letters[change.missPiece] : ''));
    else if (change.stale && !state.carrying) setMessage('');
    return change;
  }

  // One mouse move at a time to the worker; those that come meanwhile make one, the last.
  let moving = false;
  let nextMove = null;

  // Runs a command; when it stops at a question, asks the player and, on
  // yes, runs it again with the answer given.
  async function command(run) {
    flushMove();
    let answer = await run();
    const { question } = answer.change;
    if (question) {
      const q = words.questions[question];
      if (!(await confirmBox(q.caption, q.text))) {
        followAddress();
        return null;
      }
      call('setConsent', true);
      answer = await run();
      call('setConsent', false);
    }
    return apply(answer);
  }

  // What may build a board's table first: the page shows it is busy until
  // the answer comes, and takes no other command meanwhile.
  async function whileBusy(run) {
    if (busy) return null;
    busy = true;
    document.body.classList.add('busy');
    try {
      return await run();
    } finally {
      busy = false;
      document.body.classList.remove('busy');
    }
  }
  // Busy until the table the command waits for is built and what waited is shown.
  const thinking = (run) => whileBusy(async () => {
    const change = await command(run);
    await remote.built();
    return change;
  });

  // The board's record: the solutions found, each drawn small, and the
  // fastest time without help; the one chosen is put on the board.
  const SolutionCell = 8;
  async function showSolutions() {
    // The pictures need the board's table: asked for, it is built by the
    // building worker, and the record is asked for again once it is.
    const answer = await whileBusy(async () => {
      const first = await call('finds');
      if (first.value.distinct !== undefined || !first.building) return first;
      await remote.built();
      return call('finds');
    });
    if (!answer) return;
    const { numbers, distinct, bestMs } = answer.value;
    const draw = async (number, picture) => {
      const calls = (await call('drawSolution', number, SolutionCell)).value;
      const box = bounds(calls);
      if (!box) return;
      fitCanvas(picture, box.right, box.bottom);
      replay(picture, calls);
    };
    const chosen = await solutionsBox(words.dialogs.solutionsCaption, words.solutionsText(numbers.length, distinct, bestMs),
      numbers, numbers.map(words.countText), draw);
    if (chosen !== null) await command(() => call('putSolution', chosen));
  }

  // ---- preferences, kept in the store as the desktop keeps them --------------

  function keep(key, on) {
    call('setPreference', key, on ? '1' : '0');
  }

  async function applyPreferences() {
    const kept = remote.preferences || {};
    showTimer = kept.showTimer === '1';
    if (kept.showLetters === '1' && !state.showLetters) take(await call('setShowLetters', true));
    if (kept.waysToFinish === '1' && !state.waysToFinish) take(await call('setWaysToFinish', true));
    const level = Number(kept.challengeLevel);
    if (Number.isInteger(level) && level >= 0 && level < words.levels.length) lastLevel = level;
  }

  // ---- the clock -----------------------------------------------------------

  function runClock() {
    if (state.clockRunning && !ticker) {
      ticker = setInterval(async () => {
        take(await call('tick'));
        $('timer').textContent = words.timeText(state.elapsedMs);
      }, 1000);
    } else if (!state.clockRunning && ticker) {
      clearInterval(ticker);
      ticker = null;
    }
  }

  // ---- the address follows the challenge ---------------------------------

  function codeInAddress() {
    try {
      return decodeURIComponent(location.hash.slice(1)).trim();
    } catch {
      return location.hash.slice(1);
    }
  }

  // Until the code the page was opened with is read, the address keeps it.
  let following = false;

  function followAddress() {
    if (!following) return;
    const code = state.challenge || '';
    if (codeInAddress() === code) return;
    history.replaceState(null, '', code ? `#${encodeURIComponent(code)}` : location.pathname + location.search);
  }

  async function openAddress() {
    const code = codeInAddress();
    if (code && code !== state.challenge) await thinking(() => call('challengeCode', code));
    following = true;
    followAddress();
  }

  // ---- the menus -------------------------------------------------------------

  let items = {};
  // Built anew in another language.
  function makeMenus() {
    const item = (id, run, extra = {}) => ({ id, caption: words.items[id].caption, hint: words.items[id].hint, run, ...extra });
    const gridItems = boards.map((b, i) => ({
      id: `grid${i}`,
      caption: words.boardCaptions[b.name] || b.name,
      hint: words.items.grid.hint,
      role: 'menuitemradio',
      run: () => command(() => call('changeGrid', i)),
    }));
    // The 8 x 8 boards stand apart from the rectangles.
    const firstSquare = boards.findIndex((b) => b.rows === 8);
    if (firstSquare > 0) gridItems.splice(firstSquare, 0, { separator: true });

    items = buildMenus($('menubar'), [
      { id: 'grid', caption: words.menus.grid, items: [...gridItems,
        item('holes', () => command(() => call('chooseHoles')), { role: 'menuitemradio' })] },
      { id: 'manipulate', caption: words.menus.manipulate, items: [
        item('rotate', () => command(() => call('rotate'))),
        item('flip', () => command(() => call('flip'))),
        item('remove', () => command(() => call('remove'))),
      ] },
      { id: 'play', caption: words.menus.play, items: [
        item('undo', () => command(() => call('undo')), { keys: 'Ctrl+Z' }),
        item('redo', () => command(() => call('redo')), { keys: 'Ctrl+Y' }),
        item('restart', () => command(() => call('restart'))),
        { separator: true },
        item('hint', () => thinking(() => call('hint')), { keys: 'H' }),
        item('solve', () => thinking(() => call('solve'))),
        item('ways', () => {
          keep('waysToFinish', !state.waysToFinish);
          return thinking(() => call('setWaysToFinish', !state.waysToFinish));
        }, { role: 'menuitemcheckbox' }),
        item('solutions', showSolutions, { keys: 'Ctrl+L' }),
        item('copy', copyBoard, { keys: 'Ctrl+C' }),
        item('paste', pasteBoard, { keys: 'Ctrl+V' }),
        item('timer', () => { showTimer = !showTimer; keep('showTimer', showTimer); refresh(); }, { role: 'menuitemcheckbox' }),
        item('letters', async () => {
          keep('showLetters', !state.showLetters);
          take(await call('setShowLetters', !state.showLetters));
          refresh();
          draw();
        }, { role: 'menuitemcheckbox' }),
        { separator: true },
        item('newChallenge', newChallenge, { keys: 'Ctrl+N' }),
        item('daily', () => thinking(() => call('dailyChallenge'))),
        item('code', challengeFromCode),
      ] },
      { id: 'help', caption: words.menus.help, items: [
        item('howToPlay', () => textBox(words.dialogs.howToPlayCaption, words.howToPlay), { keys: 'F1' }),
        item('language', chooseLanguage),
        item('about', () => textBox(words.dialogs.aboutCaption, [[null, words.dialogs.about]])),
      ] },
    ], setMessage);
  }

  // The player's language, or the browser's (the first choice), kept for the next visit.
  async function chooseLanguage() {
    const codes = [null, ...language.languages];
    const names = [words.dialogs.system, ...language.languages.map((c) => words.languageNames[c])];
    const at = await choiceBox(words.dialogs.languageCaption, words.dialogs.languageLabel, names, codes.indexOf(language.chosen()));
    if (at === null) return;
    await language.use(codes[at], { keep: true });
    // Kept with the game too, as the desktop keeps it: the file carries it.
    call('setPreference', 'language', codes[at] || 'system');
    makeMenus();
    relabel();
    refresh();
    setMessage('');
  }

  async function copyBoard() {
    const text = (await call('copy')).value;
    if (text === null) return;
    try {
      await navigator.clipboard.writeText(text);
      setMessage(words.dialogs.copied);
    } catch {
      // No clipboard for the page: the text to copy by hand.
      await textBox(words.dialogs.copyCaption, [[null, [words.dialogs.copyLabel]]], { block: text });
    }
  }

  // Whatever was pasted is text for the session to read, nothing more.
  function paste(text) {
    return command(() => call('paste', String(text)));
  }

  async function pasteBoard() {
    const text = await inputBox(words.dialogs.pasteCaption, words.dialogs.pasteLabel, { multiline: true });
    if (text !== null) await paste(text);
  }

  // The level New challenge offers first: the one chosen last, kept in the store.
  let lastLevel = 0;
  async function newChallenge() {
    // Without four holes chosen the session says there is no board for one.
    if (!state.playable) {
      await command(() => call('newChallenge', 0, 0));
      return;
    }
    const level = await choiceBox(words.dialogs.newChallenge, words.dialogs.newChallengeLabel, words.levels, lastLevel);
    if (level === null) return;
    lastLevel = level;
    call('setPreference', 'challengeLevel', String(level));
    // Any of the codes, the same for every player who types it.
    const seed = Date.now() % 100000;
    await thinking(() => call('newChallenge', level, seed));
  }

  async function challengeFromCode() {
    const code = await inputBox(words.dialogs.codeCaption, words.dialogs.codeLabel);
    if (code !== null) await thinking(() => call('challengeCode', code));
  }

  // ---- the piece buttons -------------------------------------------------------

  letters.forEach((letter, n) => {
    const button = document.createElement('button');
    button.className = 'piece';
    const icon = document.createElement('canvas');
    icon.setAttribute('aria-hidden', 'true');
    const big = document.createElement('span');
    big.className = 'letter';
    big.textContent = letter;
    big.setAttribute('aria-hidden', 'true');
    const number = document.createElement('span');
    number.className = 'number';
    number.textContent = String(n);
    number.setAttribute('aria-hidden', 'true');
    button.append(icon, big, number);
    // By a finger too soon after a drag, Chromium drops the click: onPress, below.
    onPress(button, () => {
      command(() => call('pieceButton', n));
      // The keys go on to the board, as on the desktop: Return puts the piece
      // down rather than pressing the button again.
      canvas.focus({ preventScroll: true });
    });
    button.addEventListener('pointerenter', () => {
      setMessage(((state.locked >> n) & 1) ? words.lockedText(letter) : words.takeText(n));
    });
    $('pieces').append(button);
    pieceButtons.push(button);
  });

  // ---- the board's mouse and the keys ---------------------------------------------

  function at(e) {
    const rect = canvas.getBoundingClientRect();
    return [Math.floor(e.clientX - rect.left), Math.floor(e.clientY - rect.top)];
  }

  canvas.addEventListener('mousedown', (e) => {
    if (e.button > 2 || busy) return;
    // No autoscroll for the middle button, no text selection for any.
    e.preventDefault();
    canvas.focus({ preventScroll: true });
    const [x, y] = at(e);
    // The browser counts the presses of a double click; the second is the model's double click.
    const doubleClick = e.detail > 1 && e.detail % 2 === 0;
    command(() => call('mouseDown', e.button, doubleClick, x, y));
  });
  const { settled } = remote;
  async function sendMove(x, y) {
    await apply(await call('mouseMove', x, y));
    if (state.carrying) setMessage(words.manipulateText(state.current));
  }
  async function move(x, y) {
    moving = true;
    await sendMove(x, y);
    moving = false;
    if (nextMove) {
      const [nx, ny] = nextMove;
      nextMove = null;
      move(nx, ny);
    }
  }
  // A move kept back goes to the worker before any later command: sent after
  // it, it would undo what the command said ("it does not fit") with the
  // piece's name.
  function flushMove() {
    if (!nextMove) return;
    const [x, y] = nextMove;
    nextMove = null;
    sendMove(x, y);
  }
  // Moves are kept while the worker is busy: the last one shows when it is done.
  canvas.addEventListener('mousemove', (e) => {
    if (moving) nextMove = at(e);
    else move(...at(e));
  });
  // ---- the board by touch -------------------------------------------------------
  // A finger down on a piece picks it up; dragged, the piece is drawn above the
  // finger, which would hide it, and lifting puts it down where it fits. A tap on
  // the carried piece turns it. The mouse keeps its own events above.
  let touch = null;
  // Where the carried piece was last shown, in the canvas's pixels.
  let shownAt = null;
  const lift = () => Math.max(48, Math.round(layout.cell * 1.5));
  const lifted = ([x, y]) => [x, y - lift()];
  const Slop = 10;

  function touchMove(point) {
    shownAt = point;
    if (moving) nextMove = point;
    else move(...point);
  }

  canvas.addEventListener('pointerdown', (e) => {
    if (e.pointerType === 'mouse' || busy || touch) return;
    // No mouse events after it, no scrolling under it.
    e.preventDefault();
    canvas.setPointerCapture(e.pointerId);
    const point = at(e);
    touch = { id: e.pointerId, start: point, dragged: false, picked: false, onPiece: false };
    if (state.carrying) {
      const near = shownAt && Math.hypot(point[0] - shownAt[0], point[1] - shownAt[1]) < 1.5 * layout.cell;
      touch.onPiece = near;
      if (!near) touchMove(lifted(point));
      return;
    }
    // A piece on the board is picked up where it lies, a hole chosen.
    const begun = touch;
    begun.pickup = command(() => call('mouseDown', 0, false, ...point)).then(() => {
      if (state.carrying) {
        begun.picked = true;
        shownAt = point;
      }
    });
  });
  canvas.addEventListener('pointermove', (e) => {
    if (!touch || e.pointerId !== touch.id) return;
    const point = at(e);
    if (!touch.dragged && Math.hypot(point[0] - touch.start[0], point[1] - touch.start[1]) < Slop) return;
    touch.dragged = true;
    if (state.carrying) touchMove(lifted(point));
  });
  async function touchEnd(e) {
    if (!touch || e.pointerId !== touch.id) return;
    const done = touch;
    touch = null;
    if (e.type === 'pointercancel') return;
    await done.pickup;
    await settled();
    if (!state.carrying) return;
    if (!done.dragged && done.onPiece) {
      // R turns the carried piece where it is.
      await command(() => call('keyDown', 'R'.charCodeAt(0), 0));
      return;
    }
    // Picked up by this tap: it stays in hand for the next tap to turn it.
    if (!done.dragged && done.picked) return;
    await command(() => call('mouseDown', 0, false, ...shownAt));
  }
  canvas.addEventListener('pointerup', touchEnd);
  canvas.addEventListener('pointercancel', touchEnd);

  for (const target of [canvas, zone, $('stage')]) target.addEventListener('contextmenu', (e) => e.preventDefault());
  canvas.addEventListener('auxclick', (e) => e.preventDefault());

  function modifiers(e) {
    return (e.shiftKey ? Shift : 0) | (e.altKey ? Alt : 0) | (e.ctrlKey ? Ctrl : 0) | (e.metaKey ? Meta : 0);
  }

  // The menus' keys first; then the game's, unless a field, a dialog or a menu has them.
  document.addEventListener('keydown', (e) => {
    if (e.defaultPrevented || document.querySelector('dialog[open]') || menuOpen() || busy) return;
    const target = e.target;
    if (target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement) return;
    const key = e.key.length === 1 ? e.key.toUpperCase() : e.key;
    const ctrl = e.ctrlKey || e.metaKey;
    let handled = true;
    if (ctrl && !e.altKey && key === 'Z') command(() => (e.shiftKey ? call('redo') : call('undo')));
    else if (ctrl && !e.altKey && key === 'Y') command(() => call('redo'));
    else if (ctrl && !e.altKey && key === 'N') newChallenge();
    else if (ctrl && !e.altKey && key === 'L') showSolutions();
    else if (!ctrl && !e.altKey && !e.shiftKey && key === 'H') thinking(() => call('hint'));
    else if (key === 'F1') textBox(words.dialogs.howToPlayCaption, words.howToPlay);
    else handled = false;
    if (handled) {
      e.preventDefault();
      return;
    }
    // Return and Space on a focused button press the button.
    if ((key === 'Enter' || key === ' ') && target instanceof HTMLButtonElement) return;
    let code = Keys[key];
    if (code === undefined && /^[A-Z]$/.test(key)) code = key.charCodeAt(0);
    // A keyboard that writes no Latin letters: the letter of the key's place.
    if (code === undefined && /^Key[A-Z]$/.test(e.code)) code = e.code.charCodeAt(3);
    if (code === undefined || (ctrl && code !== Keys.Escape)) return;
    e.preventDefault();
    const change = command(() => call('keyDown', code, modifiers(e)));
    // A piece taken by its letter is named as one taken with the mouse.
    change.then((c) => {
      if (c && !c.miss && state.carrying) setMessage(words.manipulateText(state.current));
    });
  });

  // Copy and paste through the clipboard's own events, where the page may read it.
  document.addEventListener('copy', (e) => {
    if (document.querySelector('dialog[open]') || String(window.getSelection() || '')) return;
    const text = boardText;
    if (text === null) return;
    e.clipboardData.setData('text/plain', text);
    e.preventDefault();
    setMessage(words.dialogs.copied);
  });
  document.addEventListener('paste', (e) => {
    const target = e.target;
    if (document.querySelector('dialog[open]') || target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement) return;
    e.preventDefault();
    paste(e.clipboardData.getData('text/plain'));
  });

  // ---- the page around --------------------------------------------------------------

  // ---- the buttons for fingers ---------------------------------------------------
  // Turn and flip work on the carried piece as R and M do, else on the piece last turned.
  const onCarried = (key, other) => command(() => (state.carrying ? call('keyDown', key.charCodeAt(0), 0) : call(other)));
  const actions = {
    rotate: () => onCarried('R', 'rotate'),
    flip: () => onCarried('M', 'flip'),
    undo: () => command(() => call('undo')),
    redo: () => command(() => call('redo')),
    hint: () => thinking(() => call('hint')),
  };
  const actionButtons = {};
  // A finger's press counts when it lifts on the button, its click then
  // skipped: Chromium may drop the click of a tap that comes soon after a drag.
  function onPress(button, run) {
    let lifted = -Infinity;
    button.addEventListener('pointerup', (e) => {
      if (e.pointerType === 'mouse' || button.disabled) return;
      const r = button.getBoundingClientRect();
      if (e.clientX < r.left || e.clientX > r.right || e.clientY < r.top || e.clientY > r.bottom) return;
      lifted = e.timeStamp;
      run();
    });
    button.addEventListener('click', (e) => {
      if (e.timeStamp - lifted < 1000) return;
      run();
    });
  }
  for (const [id, run] of Object.entries(actions)) {
    const button = document.createElement('button');
    button.id = `action-${id}`;
    onPress(button, run);
    $('actions').append(button);
    actionButtons[id] = button;
  }

  // The words that no command changes, in the language spoken.
  function relabel() {
    for (const [id, button] of Object.entries(actionButtons)) {
      button.textContent = words.items[id].caption;
      button.title = words.items[id].hint;
    }
    takeOverButton.textContent = words.takeOver;
    $('actions').setAttribute('aria-label', words.actionBar);
    $('menubar').setAttribute('aria-label', words.menuBar);
    $('pieces').setAttribute('aria-label', words.pieceBar);
    zone.querySelector('span').textContent = words.dropZone;
    zone.title = words.dropZoneHint;
    pieceButtons.forEach((button, n) => { button.title = words.pieceButtonTip(letters[n]); });
  }
  makeMenus();
  relabel();
  window.addEventListener('resize', layOut);
  window.matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`).addEventListener('change', () => {
    layOut();
    drawIcons();
  });
  window.addEventListener('hashchange', openAddress);
  document.addEventListener('visibilitychange', async () => apply(await call('setActive', !document.hidden)));

  // For the page's tests: the game as the session sees it, and where its cells lie.
  // What the worker answered last is the game as the page shows it once
  // settled() resolves.
  window.fivora = {
    state: () => state,
    note: () => note,
    noteText: () => $('note').textContent,
    storeNote: () => storeNote,
    keptAll: () => remote.latest.keptAll,
    tablesBuilt: () => remote.latest.tablesBuilt,
    building: () => remote.latest.building,
    layout: () => ({ ...layout }),
    settled: remote.settled,
  };

  // The session failed while it made a table, said where the player looks.
  remote.onFailure = (error) => {
    $('message').textContent = words.sessionError(error);
  };
  // What the worker says unasked: a copy to the browser's storage made or
  // failed, the database taken over by another tab, or a table built and
  // what waited for it done.
  remote.onStore = (answer) => {
    if (answer.change) {
      apply(answer);
      return;
    }
    take(answer);
    showNote();
  };

  drawIcons();
  refresh();
  $('message').textContent = '';
  applyPreferences()
    .then(() => refresh())
    .then(layOut)
    .then(() => document.body.classList.add('started'))
    .then(openAddress)
    .then(() => document.body.classList.add('ready'));
}

// What went wrong in the session, said where the player looks.
window.addEventListener('unhandledrejection', (e) => {
  $('message').textContent = words.sessionError(e.reason && e.reason.message ? e.reason.message : e.reason);
});

// Kept for offline play once the first visit has cached the site.
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');

// The page says it is starting as soon as it can speak, so a slow start is
// never a blank page.
const speaking = language.use(language.chosen()).then((code) => {
  if (!$('message').textContent) $('message').textContent = words.starting();
  return code;
});

// The language the store keeps, as the desktop keeps it, is the player's
// choice: it wins over the one this browser remembers, which only lets the
// page speak before the store is read.
async function keptLanguage(remote) {
  const kept = (remote.preferences || {}).language;
  const code = kept === 'system' ? null : kept;
  if (kept === undefined || (code !== null && !language.languages.includes(code)) || code === language.chosen()) return;
  await language.use(code, { keep: true });
}

Promise.all([startSession(), speaking])
  .then(async ([remote]) => {
    await keptLanguage(remote);
    start(remote);
  })
  .catch((error) => {
    $('message').textContent = words.cannotStart(error);
    throw error;
  });
