// The page's side of the worker: each call to the session a promise of its answer, answered in the order asked.

// Starts the worker; resolves once the session is made, with the pieces'
// letters, the named boards, call(name, ...args) and the last answer;
// built() resolves once no table is being built.
export function startSession() {
  return new Promise((resolve, reject) => {
    const worker = new Worker('worker.js');
    const waiting = new Map();
    let next = 1;
    let idle = [];
    let builds = [];
    const remote = { latest: null, call, settled, built, pending: () => waiting.size };

    function call(name, ...args) {
      const id = next++;
      worker.postMessage({ id, name, args });
      return new Promise((done, fail) => waiting.set(id, { done, fail }));
    }

    function built() {
      if (!remote.latest || !remote.latest.building) return Promise.resolve();
      return new Promise((done) => builds.push(done));
    }

    // Resolves once every call is answered, those that answers made among
    // them, and the tables they asked for are built.
    async function settled() {
      do {
        await new Promise((done) => setTimeout(done, 0));
        if (waiting.size > 0) await new Promise((done) => idle.push(done));
        await built();
      } while (waiting.size > 0);
    }

    function wakeBuilt() {
      if (remote.latest.building) return;
      const wake = builds;
      builds = [];
      for (const w of wake) w();
    }

    worker.onmessage = ({ data }) => {
      if (data.id === -1) {
        reject(new Error(data.error));
        return;
      }
      if (data.letters) {
        remote.letters = data.letters;
        remote.boards = data.boards;
        remote.preferences = data.preferences;
        return;
      }
      // The session failed while it made a table: nothing waits for the build any more.
      if (data.id === -4) {
        remote.latest = { ...remote.latest, building: false };
        wakeBuilt();
        if (remote.onFailure) remote.onFailure(data.error);
        return;
      }
      // Said by the worker unasked: a copy to the browser's storage failed,
      // or was made again; a table built, and what waited for it.
      if (data.id === -2) {
        remote.latest = data;
        if (remote.onStore) remote.onStore(data);
        wakeBuilt();
        return;
      }
      if (data.state) {
        remote.latest = data;
        wakeBuilt();
      }
      if (data.id === 0) {
        resolve(remote);
        return;
      }
      const { done, fail } = waiting.get(data.id);
      waiting.delete(data.id);
      if (data.error) fail(new Error(data.error));
      else done(data);
      if (waiting.size === 0) {
        const wake = idle;
        idle = [];
        for (const w of wake) w();
      }
    };
    worker.onerror = (e) => reject(new Error(e.message));
  });
}
