// Every word the page shows, in English: the session's facts worded, the menus, the dialogs.
// Kept in one module so that other languages can come beside it.

const plural = (n, one, many) => (n === 1 ? one : many);
const count = (n) => Number(n).toLocaleString('en-US');

// The names players of the original game know; four pieces go by their letter.
export const pieceNames = ['Croix', 'Barre', 'T', 'Pont', 'Coin', 'W', 'Bloc', 'Z', 'L', 'Bequille', 'Baillonette', 'Chaise'];

export const boardCaptions = {
  '3x20': '3x20', '4x15': '4x15', '5x12': '5x12', '6x10': '6x10',
  '8x8c': '8x8, centre hole', '8x8n': '8x8, no corners', '8x8f': '8x8, four holes',
};

export function timeText(ms) {
  const seconds = Math.floor(Math.max(ms, 0) / 1000);
  const two = (n) => String(n).padStart(2, '0');
  if (seconds >= 3600) return `${Math.floor(seconds / 3600)}:${two(Math.floor(seconds / 60) % 60)}:${two(seconds % 60)}`;
  return `${Math.floor(seconds / 60)}:${two(seconds % 60)}`;
}

export const takeText = (piece) => `Take the pentomino : ${piece} : ${pieceNames[piece]}`;
export const manipulateText = (piece) => `Manipulate the pentomino : ${piece} : ${pieceNames[piece]}`;
export const pieceButtonTip = (letter) => `${letter} (key ${letter})`;
export const pieceButtonName = (letter, piece, onBoard) =>
  `${letter}, ${pieceNames[piece]}: ${onBoard ? 'on the board' : 'in the toolbar'}`;
export const boardName = (rows, cols, placed) =>
  `${rows} by ${cols} board, ${placed} ${plural(placed, 'piece', 'pieces')} placed`;
export const lockedText = (letter) => `The ${letter} is locked: it belongs to the challenge`;

export const menuBar = 'Menu';
export const pieceBar = 'Pieces';
export const cannotStart = (error) => `Fivora could not start: ${error}`;
export const sessionError = (error) => `Fivora ran into an error: ${error}`;

export const dropZone = 'Drop zone';
export const dropZoneHint = 'drop pentominos here to unregister them from the board';

const missWords = {
  Taken: () => 'It does not fit here: a square is taken',
  OffBoard: () => 'It does not fit here: it goes off the board',
  Hole: () => 'It does not fit here: a square is a hole',
  Locked: (letter) => (letter ? lockedText(letter) : ''),
  FourHoles: () => 'Four holes are chosen: click one to move it',
};
// Why a step did nothing; letter is the piece's concerned, if any.
export const missText = (miss, letter) => (missWords[miss] ? missWords[miss](letter) : '');

const noWay = 'No way to finish: take a piece off';

function solvedText(n) {
  const head = `Solved: solution ${count(n.number)} of ${count(n.distinct)}`;
  if (n.isNew === undefined) return head;
  return n.isNew ? `${head}, new! ${count(n.found)} found` : `${head}, found before`;
}

function blockingText(letters) {
  if (letters.length === 0) return noWay;
  if (letters.length === 1) return `No way to finish: the ${letters[0]} blocks every solution`;
  if (letters.length === 2) return `No way to finish: the ${letters[0]} and the ${letters[1]} block every solution`;
  return `No way to finish: ${letters.join(', ')} block every solution`;
}

function challengeSolvedText(n) {
  const time = timeText(n.ms);
  const help = n.helped ? ', with help' : '';
  if (n.streak > 0) return `Challenge solved in ${time}${help}. Daily: ${n.streak} ${plural(n.streak, 'day', 'days')} in a row`;
  return `Challenge solved in ${time}${help}`;
}

function solutionCountText(distinct) {
  return distinct === 0 ? 'No solution: move a hole' : `${count(distinct)} ${plural(distinct, 'solution', 'solutions')}`;
}

function byteText(byte) {
  return byte.toString(16).toUpperCase().padStart(2, '0');
}

// What is wrong with a pasted board, where the reader found it.
function parseErrorText(e) {
  const size = `${e.rows}x${e.cols}`;
  switch (e.problem) {
    case 'Empty': return 'the text holds no board';
    case 'TooLong': return 'too long for a board';
    case 'Size': return `${size} is no board: at most 20 squares a side and 64 in all`;
    case 'NotALetter':
      if (e.byte > 0x20 && e.byte < 0x7f)
        return `line ${e.line}, column ${e.column}: '${String.fromCharCode(e.byte)}' is not a shape letter`;
      return `line ${e.line}, column ${e.column}: byte 0x${byteText(e.byte)} is not a shape letter`;
    case 'LineLength':
      return `line ${e.line}: ${e.count} ${plural(e.count, 'character', 'characters')}, expected ${e.expected}`;
    case 'TooManyLines': return `line ${e.line}: too many lines, expected ${e.expected}`;
    case 'TooFewLines': return `${e.count} ${plural(e.count, 'line', 'lines')}, expected ${e.expected}`;
    case 'PieceCells':
      return `line ${e.line}, column ${e.column}: letter ${e.letter}: ${e.count} ${plural(e.count, 'cell', 'cells')}, expected 5`;
    case 'PieceShape': return `line ${e.line}, column ${e.column}: letter ${e.letter}: its cells do not form the ${e.letter}`;
    case 'OpenSquares': {
      const squares = e.rows * e.cols;
      const open = squares - e.count;
      if (e.count === 0 && squares > 60) {
        const n = squares - 60;
        return `${size}: ${squares} squares, mark ${n} ${plural(n, 'hole', 'holes')} with '#'`;
      }
      if (open > 60) {
        const n = open - 60;
        return `${size}: ${open} open squares, mark ${n} more ${plural(n, 'hole', 'holes')} with '#'`;
      }
      return `${size}: ${open} open ${plural(open, 'square', 'squares')}, expected 60`;
    }
    default: return '';
  }
}

function codeProblemText(n) {
  const shown = n.code.slice(0, 40);
  const start = `"${shown}" is no challenge code: `;
  switch (n.problem) {
    case 'Form': return `${start}expected BOARD-LEVEL-SEED, such as 6x10-hard-48213`;
    case 'Board': return `${start}no board of 60 open squares`;
    case 'Case': return `${start}write the board as ${n.board}`;
    case 'Level': return `${start}the level is easy, medium, hard or expert`;
    case 'Seed': return `${start}the seed is a number from 0 to 99999`;
    default: return '';
  }
}

// The status line's section for the session's note; letters are the pieces' letters.
export function noteText(note, letters) {
  switch (note.kind) {
    case 'Solved': return solvedText(note);
    case 'Ways':
      return note.ways === 0 ? noWay : `${count(note.ways)} ${plural(note.ways, 'way', 'ways')} to finish`;
    case 'Blocked': return blockingText(letters.filter((_, i) => (note.pieces >> i) & 1));
    case 'ChallengeSolved': return challengeSolvedText(note);
    case 'HolesLeft': return `Choose 4 holes: ${note.left} left`;
    case 'HoleCount': return solutionCountText(note.distinct);
    case 'MoveHole': return solutionCountText(0);
    case 'PasteError': return `Paste board: ${parseErrorText(note)}`;
    case 'CodeError': return codeProblemText(note);
    case 'NoChallenge': return 'No challenge on this board: it has no solution';
    case 'ChooseHolesFirst': return 'Choose 4 holes first';
    case 'OutOfMemory': return 'The solver ran out of memory';
    default: return '';
  }
}

export const challengeLabel = (code, daily) => (!code ? '' : daily ? `Daily ${daily}: ${code}` : `Challenge ${code}`);

export const replaceBoard = 'Replace the board ?';
export const questions = {
  ChangeGrid: { caption: 'Configuration', text: 'Change grid ?' },
  ReplaceByPaste: { caption: 'Paste board', text: replaceBoard },
  ReplaceByChallenge: { caption: 'New challenge', text: replaceBoard },
  ReplaceByDaily: { caption: 'Daily challenge', text: replaceBoard },
  ReplaceByCode: { caption: 'Challenge from code', text: replaceBoard },
  ReplaceBySolution: { caption: 'Solutions found', text: replaceBoard },
};

export const levels = [
  'Easy: 4 pieces to place',
  'Medium: 6 pieces to place',
  'Hard: 8 pieces to place',
  'Expert: 9 or more pieces to place',
];

// Menus: caption, and the hint the status line shows while the item is pointed at.
export const menus = {
  grid: 'Grid',
  manipulate: 'Manipulate',
  play: 'Play',
  help: 'Help',
};
export const items = {
  grid: { caption: null, hint: 'New grid size' },
  holes: { caption: '8x8, holes of your choice\u2026', hint: 'Choose four holes, then play' },
  rotate: { caption: 'Rotate', hint: 'Rotate it by 90\u00b0 clockwise' },
  flip: { caption: 'Flip', hint: 'Flip it horizontally by 180\u00b0' },
  remove: { caption: 'Remove', hint: 'Remove from the grid' },
  undo: { caption: 'Undo', hint: 'Take back the last move' },
  redo: { caption: 'Redo', hint: 'Make the move taken back again' },
  restart: { caption: 'Restart', hint: 'Take every piece off the board' },
  hint: { caption: 'Hint', hint: 'Put one more piece down where a solution has it' },
  solve: { caption: 'Solve', hint: 'Fill the board with a solution that keeps the pieces on it' },
  ways: { caption: 'Show ways to finish', hint: 'Count the ways to finish the board after every move' },
  copy: { caption: 'Copy board', hint: 'Copy the board as text, as fivora-solve reads it' },
  paste: { caption: 'Paste board\u2026', hint: 'Put the board copied as text on the board, its pieces and holes with it' },
  timer: { caption: 'Show timer', hint: 'Show the time spent on this board since it was last empty' },
  letters: { caption: 'Show letters', hint: "Show each piece's letter on every square of it" },
  solutions: { caption: 'Solutions found\u2026', hint: 'The solutions of this board found so far, and the best time' },
  newChallenge: { caption: 'New challenge\u2026', hint: 'Some pieces locked on this board, the others to place: one way to finish' },
  daily: { caption: 'Daily challenge', hint: "Today's challenge, the same for every player" },
  code: { caption: 'Challenge from code\u2026', hint: 'The challenge a code names' },
  howToPlay: { caption: 'How to play', hint: 'The goal, the mouse buttons, the keys and the menus' },
  about: { caption: 'About', hint: 'About this software' },
};

export const dialogs = {
  ok: 'OK',
  cancel: 'Cancel',
  close: 'Close',
  solutionsCaption: 'Solutions found',
  newChallenge: 'New challenge',
  newChallengeLabel: 'A challenge on this board, with one way to finish:',
  codeCaption: 'Challenge from code',
  codeLabel: "The challenge's code, such as 6x10-hard-48213:",
  pasteCaption: 'Paste board',
  pasteLabel: "The board's text, as Copy board writes it:",
  copyCaption: 'Copy board',
  copyLabel: 'The board as text, to copy:',
  copied: 'The board is copied as text',
  aboutCaption: 'About Fivora',
  about: 'Fivora: fit the twelve pentominoes into the board. The same game as the desktop program, in the browser.',
  howToPlayCaption: 'How to play',
};

// What the store says, in the desktop's sentences; the browser's storage is its folder.
export function storeNoteText(fact, otherTab) {
  const storage = "the browser's storage";
  switch (fact.kind) {
    case 'NotSaving': return `Progress is not being saved: ${storage} cannot be written just now; Fivora keeps trying`;
    case 'SavedAgain': return 'Progress is saved again';
    case 'NewerFile': return 'This game was saved by a newer Fivora: play on, but nothing will be saved';
    case 'CannotWrite':
      return otherTab ? 'Fivora is open in another tab: progress here is not kept' : `Progress cannot be saved: ${storage} cannot be written`;
    case 'SetAside':
      if (fact.lostGame && fact.lostRecord) return `The saved game and the record could not be read; the file is kept as ${fact.keptAs}`;
      if (fact.lostGame) return `The saved game could not be read; the file is kept as ${fact.keptAs}`;
      if (fact.lostRecord) return `Part of the record could not be read; the file is kept as ${fact.keptAs}`;
      return `The saved file was repaired; the old one is kept as ${fact.keptAs}`;
    default: return '';
  }
}

// The record of the board on the page, as the desktop's Solutions found says it.
export function solutionsText(numbers, bestMs) {
  const found = numbers.length === 0 ? 'No solution of this board found yet'
    : `${count(numbers.length)} found: ${plural(numbers.length, 'solution', 'solutions')} ${numbers.map(count).join(', ')}`;
  return [found, bestMs === undefined ? 'Best time: none yet' : `Best time: ${timeText(bestMs)}`];
}

export const takeOver = 'Keep progress in this tab';

// How to play, as paragraphs of plain text under their headings.
export const howToPlay = [
  ['The goal', ['Fit all twelve pentominoes into the board, without gaps or overlaps. Every piece is five squares; together they cover the 60 squares of the board. Holes are no part of the board: no piece goes on them.']],
  ['With the mouse', [
    "Click a piece's button to take the piece: it hangs at the pointer once the pointer moves over the board.",
    'Left button: put the piece down where all five squares are free and inside the board. On a piece on the board, any button picks it up.',
    'Right button: turn the piece a quarter turn clockwise.',
    'Middle button: flip the piece over.',
    'A piece put down right of the board, on the drop zone, goes back to its button.',
  ]],
  ['With the keys', [
    'X I T U V W P Z L Y N F: take that piece; it shows in the middle of the board. The letter of a piece on the board picks it up where it lies.',
    'Arrow keys: move the piece by one square. R turns it, M flips it.',
    'Return or Space: put the piece down. Escape: give it back.',
    'Ctrl+Z: undo, Ctrl+Y or Ctrl+Shift+Z: redo, H: hint, Ctrl+C and Ctrl+V: copy and paste the board, Ctrl+N: new challenge.',
  ]],
  ['Challenges', ['A challenge locks some pieces on the board; the others go in exactly one way. Its code, such as 6x10-hard-48213, is in the address: share the link and a friend gets the same challenge.']],
];
