// The session in WebAssembly on a worker of its own, so a solver's search never holds up the page.
/* global FivoraModule */
importScripts('fivora.js');

// What a command may be asked for, and the arguments each takes.
const calls = new Set([
  'pieceButton', 'mouseDown', 'mouseMove', 'keyDown', 'rotate', 'flip', 'remove', 'undo', 'redo', 'restart',
  'changeGrid', 'chooseHoles', 'paste', 'copy', 'hint', 'solve', 'setWaysToFinish', 'newChallenge',
  'dailyChallenge', 'challengeCode', 'tick', 'setActive', 'setConsent', 'setLayout', 'setShowLetters', 'drawPiece',
  'setPreference', 'finds', 'putSolution', 'drawSolution',
]);

// The database's folder: on IndexedDB when the browser lets us keep it.
const Folder = '/fivora';
// One tab at a time writes the database; another plays without keeping.
const LockName = 'fivora-store';

// The folder's files read from IndexedDB; false when the browser refuses.
function mountStorage(FS) {
  return new Promise((resolve) => {
    try {
      FS.mkdir(Folder);
      FS.mount(FS.filesystems.IDBFS, {}, Folder);
      FS.syncfs(true, (error) => resolve(!error));
    } catch (error) {
      resolve(false);
    }
  });
}

// The lock while this tab holds it: free() lets the next tab have it.
let holding = null;

// Asks for the lock; resolves true once it is held, false when it is not
// given (ifAvailable while another tab has it, or the signal aborted the
// wait). Taken away by another tab's steal, lost() is called.
function takeLock(options, lost, signal) {
  if (!self.navigator.locks) return Promise.resolve(true);
  return new Promise((resolve) => {
    let held = false;
    self.navigator.locks.request(LockName, { ...options, signal }, (lock) => {
      if (!lock) {
        resolve(false);
        return undefined;
      }
      held = true;
      return new Promise((free) => {
        holding = { free };
        resolve(true);
      });
    }).catch(() => {
      resolve(false);
      if (!held) return;
      holding = null;
      lost();
    });
  });
}

// Tabs that want the database and the one that holds it talk here: the
// holder, asked to let go, answers at once, copies what it has to
// IndexedDB and only then frees the lock.
const channel = new BroadcastChannel(LockName);
const Release = 'release';
const Releasing = 'releasing';
// How long a tab waits for the holder to answer before it steals the lock
// (a holder whose page is frozen never answers), and how long for one
// that answered to finish its copy.
const AnswerMs = 3000;
const HandOverMs = 10000;
const AskEveryMs = 250;

// The lock had from the tab that holds it, once that tab has copied all it
// kept; stolen when no tab answers. Asked again and again while waiting:
// a tab that gets the lock meanwhile hears it too.
function lockFromHolder(lost) {
  return new Promise((resolve) => {
    const waiting = new AbortController();
    const ask = () => channel.postMessage(Release);
    const asking = setInterval(ask, AskEveryMs);
    let timer = null;
    let done = false;
    let answered = false;
    const finish = async (had) => {
      if (done) return;
      done = true;
      clearTimeout(timer);
      clearInterval(asking);
      channel.removeEventListener('message', heard);
      if (!had && !holding) {
        waiting.abort();
        await takeLock({ steal: true }, lost);
      }
      resolve();
    };
    const wait = (ms) => {
      clearTimeout(timer);
      timer = setTimeout(() => finish(false), ms);
    };
    // The holder's first answer gives it longer: its copy is under way.
    function heard({ data }) {
      if (data !== Releasing || answered) return;
      answered = true;
      wait(HandOverMs);
    }
    channel.addEventListener('message', heard);
    takeLock({}, lost, waiting.signal).then((had) => {
      if (had) finish(true);
    });
    ask();
    wait(AnswerMs);
  });
}

FivoraModule().then(async (module) => {
  const { FS } = module;
  const session = new module.Session();
  let kept = false;
  let otherTab = false;
  // Another tab took the database over: this one plays on without keeping.
  const lost = () => {
    if (!kept) return;
    kept = false;
    otherTab = true;
    answer(-2, { change: session.lostStore() });
  };
  // Commands run one at a time in the order they came, once the session is
  // open; a takeover, or the database let go to another tab, holds back
  // those that come meanwhile.
  let ready;
  let turns = new Promise((done) => { ready = done; });
  const inTurn = (task) => {
    turns = turns.then(task).catch((error) => postMessage({ id: -4, error: String(error) }));
  };
  // Asked while it starts, this tab lets go once it is open.
  channel.addEventListener('message', ({ data }) => {
    if (data !== Release || !holding) return;
    channel.postMessage(Releasing);
    inTurn(() => release());
  });
  const owner = await takeLock({ ifAvailable: true }, lost);
  // A tab without the lock reads the saved game but never writes it back.
  const mounted = await mountStorage(FS);
  kept = owner && mounted;
  otherTab = !owner;
  if (!mounted) {
    try { FS.mkdir(Folder); } catch (error) { /* made before IndexedDB refused */ }
  }
  session.open(Folder, kept, false);

  // The file copied to IndexedDB after every write, one copy at a time. A
  // copy that fails (the quota, storage taken away) is said, and tried again
  // every RetryMs until one is made, so the page hears progress is saved
  // again without waiting for the next write. Slower than the desktop
  // keeper's retries: each copy writes the whole file.
  const RetryMs = 2000;
  // Copied once at the start too: opening may have made, brought up or
  // repaired the file, and that is kept before the player's first step.
  let copied = -1;
  let copying = false;
  let again = false;
  let failed = false;
  let retry = null;
  let whenCopied = [];
  // Resolves once no copy is under way.
  const copiesMade = () => new Promise((done) => {
    if (copying) whenCopied.push(done);
    else done();
  });
  const copy = (force = false) => {
    if (!kept || (!force && session.writes() === copied)) return;
    if (copying) {
      again = true;
      return;
    }
    copying = true;
    copied = session.writes();
    FS.syncfs(false, (error) => {
      copying = false;
      const wasFailed = failed;
      failed = Boolean(error);
      const change = failed !== wasFailed ? session.stalled(failed) : null;
      // The page hears of every copy made, so it knows what is kept.
      answer(-2, change ? { change } : {});
      if (failed) {
        again = false;
        if (retry === null) {
          retry = setTimeout(() => {
            retry = null;
            copy(true);
          }, RetryMs);
        }
      } else if (again) {
        again = false;
        copy();
      }
      if (!copying) {
        const waiting = whenCopied;
        whenCopied = [];
        for (const done of waiting) done();
      }
    });
  };

  // Each table the session wants is searched by a building worker, so the
  // player plays on meanwhile. A search for a board the player has left is
  // stopped by ending its worker; an idle one waits for the next board.
  let builder = null;
  let building = '';
  const steer = () => {
    const target = session.buildTarget(building);
    if (target === building) return;
    if (building) {
      builder.terminate();
      builder = null;
      hire();
    }
    building = target;
    if (!target) return;
    if (!builder && !hire()) {
      // No worker can be started here: the session says the build failed.
      building = '';
      session.tableFailed();
      return;
    }
    builder.postMessage({ key: target });
  };
  // What the building worker answered, or that it failed: the table made,
  // and what waited for it done. Only the worker hired last is heard, so an
  // answer from one already ended never counts.
  const built = (hired, data) => {
    if (hired !== builder || !building || data.key !== building) return;
    building = '';
    let change;
    try {
      if (data.failed) {
        // Its module cannot go on: the next build has a new one.
        builder.terminate();
        builder = null;
        change = session.tableFailed();
      } else {
        change = session.tableFound(data.key, data.placements);
      }
      copy();
      steer();
    } catch (error) {
      // The session cannot go on: the page says so rather than waiting for ever.
      postMessage({ id: -4, error: String(error) });
      return;
    }
    answer(-2, { change, built: true });
  };
  // A building worker of its own, its module loaded before a board needs it.
  // False when the browser will not start one.
  function hire() {
    let hired;
    try {
      hired = new Worker('builder.js');
    } catch (error) {
      return false;
    }
    builder = hired;
    hired.onmessage = ({ data }) => built(hired, data);
    // A worker that cannot start (its script not at hand) builds nothing: a
    // build it was given fails, and an idle one is let go, so that the next
    // build hires another.
    hired.onerror = (e) => {
      e.preventDefault();
      if (hired !== builder) return;
      if (building) {
        built(hired, { key: building, failed: 'no building worker' });
      } else {
        hired.terminate();
        builder = null;
      }
    };
    return true;
  }

  // Every answer carries the game as it is now and its picture, so the page never asks again.
  const answer = (id, extra) => {
    const picture = Int32Array.from(session.draw());
    postMessage({
      id, state: session.state(), note: session.note(), storeNote: session.storeNote(), text: session.copy(),
      calls: picture, keptAll: !kept || (!copying && !failed && copied === session.writes()), otherTab,
      building: building !== '', tablesBuilt: session.tablesBuilt(), ...extra,
    }, [picture.buffer]);
  };
  // The lock had from the other tab once it has copied what it kept, and
  // the database read anew from IndexedDB: its game replaces this tab's.
  const takeOver = async (id) => {
    if (!mounted || kept) {
      answer(id, { value: false });
      return;
    }
    await lockFromHolder(lost);
    session.closeStore();
    await new Promise((done) => FS.syncfs(true, done));
    kept = true;
    otherTab = false;
    const change = session.open(Folder, true, true);
    copy(true);
    steer();
    answer(id, { change });
  };
  // Another tab asked for the database: every write made so far is copied
  // to IndexedDB, then this tab stops keeping and lets go of the lock.
  // Commands that come meanwhile wait, so none is made between.
  const release = async () => {
    if (!holding) return;
    copy();
    await copiesMade();
    lost();
    const { free } = holding;
    holding = null;
    free();
  };

  const run = (data) => {
    const { id, name, args } = data;
    if (name === 'takeOver') return takeOver(id);
    if (!calls.has(name)) {
      answer(id, { error: `no such call: ${name}` });
      return undefined;
    }
    let value;
    try {
      value = session[name](...args);
    } catch (error) {
      // The session cannot go on: the page says so rather than waiting for ever.
      postMessage({ id, error: String(error) });
      return undefined;
    }
    copy();
    steer();
    if (name === 'drawPiece' || name === 'drawSolution') answer(id, { value: Int32Array.from(value) });
    else if (value && typeof value === 'object' && 'repaint' in value) answer(id, { change: value });
    else answer(id, { value });
    return undefined;
  };
  onmessage = ({ data }) => inTurn(() => run(data));
  postMessage({ id: 0, letters: module.pieceLetters(), boards: module.namedBoards(), preferences: session.preferences() });
  copy();
  steer();
  answer(0, {});
  ready();
  // Hired a little later, so its module's start leaves the page's own to finish first.
  setTimeout(() => {
    if (!builder) hire();
  }, 1000);
}).catch((error) => postMessage({ id: -1, error: String(error) }));
