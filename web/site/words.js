// Every word the page shows, in English: the session's facts worded, the menus, the dialogs.
// Each is an English source text of translations/*.ts, looked up in the language's table
// (made from them at build time): the desktop's own, or the page's (src/ui/PageWords.h).

// The languages the desktop is translated into, each named in itself.
export const languageNames = { en: 'English', fr: 'Français', de: 'Deutsch', es: 'Español' };

let table = {};
let locale = 'en-US';
let plurals = new Intl.PluralRules('en');

const fill = (text, args) => text.replace(/%(\d)/g, (m, d) => (args[d - 1] === undefined ? m : String(args[d - 1])));
const count = (n) => Number(n).toLocaleString(locale);

// The desktop's words for source, its %1, %2... filled in.
function tr(source, ...args) {
  const t = table[source];
  return fill(typeof t === 'string' ? t : source, args);
}

// The form of source for n (Qt's %n plain, %Ln with the locale's grouping), then its %1, %2...
function trn(source, n, ...args) {
  const t = table[source];
  const form = Array.isArray(t) ? t[Math.min(plurals.select(n) === 'one' ? 0 : 1, t.length - 1)] : source;
  return fill(form.replace(/%Ln/g, count(n)).replace(/%n/g, String(n)), args);
}

// The names players of the original game know; four pieces go by their letter.
const pieceSources = ['Croix', 'Barre', 'T', 'Pont', 'Coin', 'W', 'Bloc', 'Z', 'L', 'Bequille', 'Baillonette', 'Chaise'];
export let pieceNames = pieceSources;
export let boardCaptions = {};

export function timeText(ms) {
  const seconds = Math.floor(Math.max(ms, 0) / 1000);
  const two = (n) => String(n).padStart(2, '0');
  if (seconds >= 3600) return `${Math.floor(seconds / 3600)}:${two(Math.floor(seconds / 60) % 60)}:${two(seconds % 60)}`;
  return `${Math.floor(seconds / 60)}:${two(seconds % 60)}`;
}

export const takeText = (piece) => tr('Take the pentomino : %1 : %2', piece, pieceNames[piece]);
export const manipulateText = (piece) => tr('Manipulate the pentomino : %1 : %2', piece, pieceNames[piece]);
export const pieceButtonTip = (letter) => tr('%1 (key %1)', letter);
export const pieceButtonName = (letter, piece, onBoard) =>
  tr(onBoard ? '%1, %2: on the board' : '%1, %2: in the toolbar', letter, pieceNames[piece]);
export const boardName = (rows, cols, placed) => trn('%1 by %2 board, %n pieces placed', placed, rows, cols);
export const lockedText = (letter) => tr('The %1 is locked: it belongs to the challenge', letter);

export let menuBar = '';
export let pieceBar = '';
export let actionBar = '';
export let takeOver = '';
export const starting = () => tr('Fivora is starting\u2026');
export const cannotStart = (error) => tr('Fivora could not start: %1', error);
export const sessionError = (error) => tr('Fivora ran into an error: %1', error);

export let dropZone = '';
export let dropZoneHint = '';

const missWords = {
  Taken: () => tr('It does not fit here: a square is taken'),
  OffBoard: () => tr('It does not fit here: it goes off the board'),
  Hole: () => tr('It does not fit here: a square is a hole'),
  Locked: (letter) => (letter ? lockedText(letter) : ''),
  FourHoles: () => tr('Four holes are chosen: click one to move it'),
};
// Why a step did nothing; letter is the piece's concerned, if any.
export const missText = (miss, letter) => (missWords[miss] ? missWords[miss](letter) : '');

const noWay = () => tr('No way to finish: take a piece off');

function solvedText(n) {
  const [number, distinct] = [count(n.number), count(n.distinct)];
  if (n.isNew === undefined) return tr('Solved: solution %1 of %2', number, distinct);
  return n.isNew ? tr('Solved: solution %1 of %2, new! %3 found', number, distinct, count(n.found))
    : tr('Solved: solution %1 of %2, found before', number, distinct);
}

function blockingText(letters) {
  if (letters.length === 0) return noWay();
  if (letters.length === 1) return tr('No way to finish: the %1 blocks every solution', letters[0]);
  if (letters.length === 2) return tr('No way to finish: the %1 and the %2 block every solution', letters[0], letters[1]);
  return tr('No way to finish: %1 block every solution', letters.join(', '));
}

function challengeSolvedText(n) {
  const time = timeText(n.ms);
  if (n.streak > 0) {
    return trn(n.helped ? 'Challenge solved in %1, with help. Daily: %n days in a row' : 'Challenge solved in %1. Daily: %n days in a row', n.streak, time);
  }
  return tr(n.helped ? 'Challenge solved in %1, with help' : 'Challenge solved in %1', time);
}

function solutionCountText(distinct) {
  return distinct === 0 ? tr('No solution: move a hole') : trn('%Ln solutions', distinct);
}

function byteText(byte) {
  return byte.toString(16).toUpperCase().padStart(2, '0');
}

// What is wrong with a pasted board, where the reader found it.
function parseErrorText(e) {
  const size = `${e.rows}x${e.cols}`;
  switch (e.problem) {
    case 'Empty': return tr('the text holds no board');
    case 'TooLong': return tr('too long for a board');
    case 'Size': return tr('%1 is no board: at most 20 squares a side and 64 in all', size);
    case 'NotALetter':
      if (e.byte > 0x20 && e.byte < 0x7f) {
        return tr("line %1, column %2: '%3' is not a shape letter", e.line, e.column, String.fromCharCode(e.byte));
      }
      return tr('line %1, column %2: byte 0x%3 is not a shape letter', e.line, e.column, byteText(e.byte));
    case 'LineLength': return trn('line %1: %n characters, expected %2', e.count, e.line, e.expected);
    case 'TooManyLines': return tr('line %1: too many lines, expected %2', e.line, e.expected);
    case 'TooFewLines': return trn('%n lines, expected %1', e.count, e.expected);
    case 'PieceCells': return trn('line %1, column %2: letter %3: %n cells, expected 5', e.count, e.line, e.column, e.letter);
    case 'PieceShape': return tr('line %1, column %2: letter %3: its cells do not form the %3', e.line, e.column, e.letter);
    case 'OpenSquares': {
      const squares = e.rows * e.cols;
      const open = squares - e.count;
      if (e.count === 0 && squares > 60) return trn("%1: %2 squares, mark %n holes with '#'", squares - 60, size, squares);
      if (open > 60) return trn("%1: %2 open squares, mark %n more holes with '#'", open - 60, size, open);
      return trn('%1: %n open squares, expected 60', open, size);
    }
    default: return '';
  }
}

function codeProblemText(n) {
  const shown = n.code.slice(0, 40);
  switch (n.problem) {
    case 'Form': return tr('"%1" is no challenge code: expected BOARD-LEVEL-SEED, such as 6x10-hard-48213', shown);
    case 'Board': return tr('"%1" is no challenge code: no board of 60 open squares', shown);
    case 'Case': return tr('"%1" is no challenge code: write the board as %2', shown, n.board);
    case 'Level': return tr('"%1" is no challenge code: the level is easy, medium, hard or expert', shown);
    case 'Seed': return tr('"%1" is no challenge code: the seed is a number from 0 to 99999', shown);
    default: return '';
  }
}

// The status line's section for the session's note; letters are the pieces' letters.
export function noteText(note, letters) {
  switch (note.kind) {
    case 'Solved': return solvedText(note);
    case 'Ways':
      return note.ways === 0 ? noWay() : trn('%Ln ways to finish', note.ways);
    case 'Blocked': return blockingText(letters.filter((_, i) => (note.pieces >> i) & 1));
    case 'ChallengeSolved': return challengeSolvedText(note);
    case 'HolesLeft': return trn('Choose 4 holes: %n left', note.left);
    case 'HoleCount': return solutionCountText(note.distinct);
    case 'MoveHole': return solutionCountText(0);
    case 'PasteError': return `${tr('Paste board')}: ${parseErrorText(note)}`;
    case 'CodeError': return codeProblemText(note);
    case 'NoChallenge': return tr('No challenge on this board: it has no solution');
    case 'ChooseHolesFirst': return tr('Choose 4 holes first');
    case 'OutOfMemory': return tr('The solver ran out of memory');
    default: return '';
  }
}

export const challengeLabel = (code, daily) => (!code ? '' : daily ? tr('Daily %1: %2', daily, code) : tr('Challenge %1', code));

// The words below are made anew in the language chosen.
export let questions;
export let levels;
export let menus;
export let items;
export let dialogs;
export let howToPlay;

function build() {
  pieceNames = pieceSources.map((name) => tr(name));
  boardCaptions = {
    '3x20': '3x20', '4x15': '4x15', '5x12': '5x12', '6x10': '6x10',
    '8x8c': tr('8x8, centre hole'), '8x8n': tr('8x8, no corners'), '8x8f': tr('8x8, four holes'),
  };
  menuBar = tr('Menu');
  pieceBar = tr('Pieces');
  actionBar = tr('Moves');
  takeOver = tr('Keep progress in this tab');
  dropZone = tr('Drop zone');
  dropZoneHint = tr('drop pentominos here to unregister them from the board');
  const replaceBoard = tr('Replace the board ?');
  questions = {
    ChangeGrid: { caption: tr('Configuration'), text: tr('Change grid ?') },
    ReplaceByPaste: { caption: tr('Paste board'), text: replaceBoard },
    ReplaceByChallenge: { caption: tr('New challenge'), text: replaceBoard },
    ReplaceByDaily: { caption: tr('Daily challenge'), text: replaceBoard },
    ReplaceByCode: { caption: tr('Challenge from code'), text: replaceBoard },
    ReplaceBySolution: { caption: tr('Solutions found'), text: replaceBoard },
  };
  levels = [
    trn('Easy: %n pieces to place', 4),
    trn('Medium: %n pieces to place', 6),
    trn('Hard: %n pieces to place', 8),
    trn('Expert: %n or more pieces to place', 9),
  ];
  // Menus: caption, and the hint the status line shows while the item is pointed at.
  menus = { grid: tr('Grid'), manipulate: tr('Manipulate'), play: tr('Play'), help: tr('Help') };
  const item = (caption, hint) => ({ caption: caption === null ? null : tr(caption), hint: tr(hint) });
  items = {
    grid: item(null, 'New grid size'),
    holes: item('8x8, holes of your choice\u2026', 'Choose four holes, then play'),
    rotate: item('Rotate', 'Rotate it by 90\u00b0 clockwise'),
    flip: item('Flip', 'Flip it horizontally by 180\u00b0'),
    remove: item('Remove', 'Remove from the grid'),
    undo: item('Undo', 'Take back the last move'),
    redo: item('Redo', 'Make the move taken back again'),
    restart: item('Restart', 'Take every piece off the board'),
    hint: item('Hint', 'Put one more piece down where a solution has it'),
    solve: item('Solve', 'Fill the board with a solution that keeps the pieces on it'),
    ways: item('Show ways to finish', 'Count the ways to finish the board after every move'),
    copy: item('Copy board', 'Copy the board as text, as fivora-solve reads it'),
    paste: { caption: `${tr('Paste board')}\u2026`, hint: tr('Put the board copied as text on the board, its pieces and holes with it') },
    timer: item('Show timer', 'Show the time spent on this board since it was last empty'),
    letters: item('Show letters', "Show each piece's letter on every square of it"),
    solutions: item('Solutions found\u2026', 'The solutions of this board found so far, and the best time'),
    newChallenge: item('New challenge\u2026', 'Some pieces locked on this board, the others to place: one way to finish'),
    daily: item('Daily challenge', "Today's challenge, the same for every player"),
    code: item('Challenge from code\u2026', 'The challenge a code names'),
    howToPlay: item('How to play', 'The goal, the mouse buttons, the keys and the menus'),
    language: { caption: `${tr('Language')}\u2026`, hint: tr('The language of the game') },
    about: item('About', 'About this software'),
  };
  dialogs = {
    ok: tr('OK'),
    cancel: tr('Cancel'),
    close: tr('Close'),
    solutionsCaption: tr('Solutions found'),
    newChallenge: tr('New challenge'),
    newChallengeLabel: tr('A challenge on this board, with one way to finish:'),
    codeCaption: tr('Challenge from code'),
    codeLabel: tr("The challenge's code, such as 6x10-hard-48213:"),
    pasteCaption: tr('Paste board'),
    pasteLabel: tr("The board's text, as Copy board writes it:"),
    copyCaption: tr('Copy board'),
    copyLabel: tr('The board as text, to copy:'),
    copied: tr('The board is copied as text'),
    aboutCaption: tr('About Fivora'),
    about: [tr('Fivora: fit the twelve pentominoes into the board. The same game as the desktop program, in the browser.'),
      tr('by the Fivora developers'), tr('\u00a9 2026, MIT licence')],
    howToPlayCaption: tr('How to play'),
    languageCaption: tr('Language'),
    languageLabel: tr('The language of the game'),
    system: tr('System'),
  };
  // How to play: the desktop's text (its bold words kept), with the page's own for touch and links.
  const keys = (...names) => names.join(tr('</b> or <b>'));
  howToPlay = [
    [tr('The goal'), [tr("Fit all twelve pentominoes into the board, without gaps or overlaps. Every piece is five squares; together they cover the 60 squares of the board. Holes are no part of the board: no piece goes on them. When the twelfth piece goes down, the status bar tells you which of the board's solutions you found.")]],
    [tr('With the mouse'), [
      tr("Click a piece's button in the toolbar to take the piece: it hangs at the pointer once the pointer moves over the window."),
      tr('<b>Left button</b>: put the piece down where all five squares are free and inside the board. On a piece on the board, any button picks it up.'),
      tr('<b>Right button</b>: turn the piece a quarter turn clockwise.'),
      tr('<b>Middle button</b>: flip the piece over.'),
    ]],
    [tr('By touch'), [
      tr("Tap a piece's button to take the piece, then drag it over the board: it is drawn above your finger. Lift your finger to put it down where it fits."),
      tr('Tap the carried piece to turn it; the buttons under the board flip it, undo, redo and give a hint.'),
    ]],
    [tr('With the keys'), [
      tr('<b>X I T U V W P Z L Y N F</b>: take that piece; it shows in the middle of the board. The letter of a piece on the board picks it up where it lies. The letter of another piece gives back the one you carry and takes that one.'),
      tr('<b>Arrow keys</b>: move the piece by one square; it stays on the board.'),
      tr('<b>R</b>: turn it a quarter turn clockwise. <b>M</b>: flip it over.'),
      tr('<b>Return</b>, <b>Enter</b> or <b>Space</b>: put it down. Where it does not fit, it stays with you, and the status bar says why: a square is taken, or it goes off the board.'),
      tr('<b>Escape</b>: give it back to the toolbar.'),
      tr('<b>%1</b>: undo. <b>%2</b>: redo.', 'Ctrl+Z', keys('Ctrl+Y', 'Ctrl+Shift+Z')),
      tr('<b>%1</b>: a hint. The first shows where the next piece goes; the second puts it there, outlined until your next move. On a board that cannot be finished, the pieces that block every solution are named and outlined.', 'H'),
      tr('<b>%1</b>: copy the board as text. <b>%2</b>: paste a board. <b>%3</b>: the solutions found. <b>%4</b>: a new challenge. <b>%5</b>: this help.',
        'Ctrl+C', 'Ctrl+V', 'Ctrl+L', 'Ctrl+N', 'F1'),
    ]],
    [tr('The drop zone'), [tr('A left click anywhere right of the board gives the carried piece back to the toolbar, as Escape or a click on its own button does.')]],
    [tr('The menus'), [
      tr('<b>Grid</b>: a board of 3&times;20, 4&times;15, 5&times;12 or 6&times;10 squares, or of 8&times;8 with four holes: a 2&times;2 hole in the centre, the corners, four single holes, or holes of your choice; it starts empty. To choose holes, click four squares (a click on a hole takes it back), or move with the arrow keys and press Space; then play.'),
      tr('<b>Manipulate</b>: turn, flip or remove the piece you last turned or flipped.'),
      tr("<b>Play</b>: undo, redo, or restart with an empty board; a hint (one more piece where a solution has it), the whole solution, the number of ways the board can still be finished, and the board copied as text. Paste board puts a board copied as text on the board, its pieces and holes with it (as <tt>fivora-solve</tt> writes it: <tt>.</tt> an empty square, <tt>#</tt> a hole, a piece's letter for its squares). Show timer, Show letters (each piece's letter on its squares) and Solutions found (the solutions of this board you have found)."),
      tr('<b>Help</b>: this help, the language, and About.'),
    ]],
    [tr('Challenges'), [
      tr("A challenge puts some pieces down and locks them: a dot marks their squares, and nothing moves them. Place the others: there is exactly one way. New challenge makes one on your board at the level you choose; the daily challenge is the same for every player that day; a challenge's code, shown in the status bar, brings it back anywhere."),
      tr("A challenge's code is in the page's address too: share the link and a friend gets the same challenge."),
    ]],
  ];
}

// Speaks the language whose table (source text to translation, or to plural forms) is given.
export function setLanguage(code, words) {
  table = words;
  locale = code === 'en' ? 'en-US' : code;
  plurals = new Intl.PluralRules(code);
  build();
}

build();

// What the store says, in the desktop's sentences; the browser's storage is its folder.
export function storeNoteText(fact, otherTab) {
  const storage = tr("the browser's storage");
  switch (fact.kind) {
    case 'NotSaving': return tr('Progress is not being saved: %1 cannot be written just now; Fivora keeps trying', storage);
    case 'SavedAgain': return tr('Progress is saved again');
    case 'NewerFile': return tr('This game was saved by a newer Fivora: play on, but nothing will be saved');
    case 'CannotWrite':
      return otherTab ? tr('Fivora is open in another tab: progress here is not kept') : tr('Progress cannot be saved: %1 cannot be written', storage);
    case 'SetAside': return setAsideText(fact);
    default: return '';
  }
}

// What of the finds or the challenges a file set aside lost, as part of a sentence; empty when none was.
function lostText(tally, finds) {
  if (!tally.lost) return '';
  if (tally.total === 0) return finds ? tr('the finds could not be read') : tr('the challenges could not be read');
  return trn(finds ? '%1 of %Ln finds kept' : '%1 of %Ln challenges kept', tally.total, count(tally.kept));
}

// The desktop's StoreNoteText for a file set aside, sentence for sentence.
function setAsideText(fact) {
  const kept = fact.keptAs;
  const unread = (t) => t.lost && t.total === 0;
  if (unread(fact.finds) && unread(fact.challenges)) {
    return fact.lostGame ? tr('The saved game and the record could not be read; the file is kept as %1', kept)
      : tr('The record could not be read; the file is kept as %1', kept);
  }
  const lost = [lostText(fact.finds, true), lostText(fact.challenges, false)].filter((part) => part);
  if (lost.length === 0) {
    return fact.lostGame ? tr('The saved game could not be read; the file is kept as %1', kept)
      : tr('The saved file was repaired; the old one is kept as %1', kept);
  }
  if (lost.length === 2) {
    return fact.lostGame
      ? tr('The saved game could not be read and the record was damaged: %1 and %2; the file is kept as %3', lost[0], lost[1], kept)
      : tr('The record was damaged: %1 and %2; the file is kept as %3', lost[0], lost[1], kept);
  }
  return fact.lostGame ? tr('The saved game could not be read and the record was damaged: %1; the file is kept as %2', lost[0], kept)
    : tr('The record was damaged: %1; the file is kept as %2', lost[0], kept);
}

// The record of the board on the page, as the desktop's Solutions found says it;
// distinct is undefined while the board has no table.
export function solutionsText(found, distinct, bestMs) {
  return [distinct === undefined ? tr('%1 found', count(found)) : tr('%1 of %2 found', count(found), count(distinct)),
    bestMs === undefined ? tr('Best time: none yet') : tr('Best time: %1', timeText(bestMs))];
}

// A number as the language writes it.
export const countText = (n) => count(n);

