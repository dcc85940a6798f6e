// Searches a board's distinct solutions for the session's worker, which
// stops this worker when the player leaves the board before it is done.
/* global FivoraModule */
importScripts('fivora.js');

const ready = FivoraModule();
onmessage = async ({ data }) => {
  const { key } = data;
  try {
    const module = await ready;
    const found = module.distinctTilings(key);
    if (found === null) throw new Error(`no board: ${key}`);
    const placements = Int16Array.from(found);
    postMessage({ key, placements }, [placements.buffer]);
  } catch (error) {
    // Out of memory, most likely: the module cannot go on after it.
    postMessage({ key, failed: String(error) });
  }
};
