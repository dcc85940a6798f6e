// The solver natively and in Chromium, side by side in one run: runs each
// mode of solve_side_bench as a native process and as WebAssembly in a fresh
// module on its page, then prints both figures and their ratio. A check that
// differs (tilings, completions) is a failure.
// Usage: node bench/web/solver.mjs NATIVE_BINARY BENCH_SITE_DIR [POSITIONS]
import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import { launchBrowser, serveSite } from '../../tests/support/page.mjs';

const [native, siteDir, positions = '2000'] = process.argv.slice(2);
// Each mode with its rounds: native and browser take turns, and each keeps
// its best, so that a busy moment of the machine falls on neither alone.
const modes = [[['table'], 3], [['tilings'], 3], [['positions', positions], 1]];

const parse = (text) => text.trim().split('\n').map((line) => {
  const [measure, value, check] = line.split('\t');
  return { measure, value: Number(value), check };
});

// Cross-origin isolated, so that the page's clock steps by microseconds rather than a tenth of a millisecond.
const site = await serveSite(resolve(siteDir), {
  headers: { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' },
});
const browser = await launchBrowser();
let failed = false;
try {
  const page = await browser.newPage();
  page.setDefaultTimeout(0);
  await page.goto(site.url, { waitUntil: 'load' });
  const isolated = await page.evaluate(() => window.crossOriginIsolated);
  console.log(`browser: ${await browser.version()}, cross-origin isolated: ${isolated}`);
  console.log(`${'measure'.padEnd(58)} ${'native'.padStart(10)} ${'browser'.padStart(10)} ${'ratio'.padStart(6)}`);
  let worst = 0;
  for (const [args, rounds] of modes) {
    let here = null;
    let there = null;
    const best = (kept, rows) => (kept ? kept.map((row, i) => ({ ...row, value: Math.min(row.value, rows[i]?.value ?? Infinity) })) : rows);
    for (let round = 0; round < rounds; ++round) {
      here = best(here, parse(execFileSync(native, args, { encoding: 'utf8' })));
      // A new instance each time, as each native run is a new process.
      there = best(there, parse(await page.evaluate(async (argv) => {
        const out = [];
        const module = await SolveSideBench({ print: (line) => out.push(line), printErr: (line) => out.push(line) });
        module.callMain(argv);
        return out.join('\n');
      }, args)));
    }
    for (const [i, row] of here.entries()) {
      const other = there[i];
      if (!other || other.measure !== row.measure || other.check !== row.check) {
        console.log(`${row.measure}: MISMATCH, native ${row.check}, browser ${other ? other.check : 'nothing'}`);
        failed = true;
        continue;
      }
      const ratio = other.value / row.value;
      worst = Math.max(worst, ratio);
      const digits = row.value < 10 ? 2 : 1;
      console.log(`${row.measure.padEnd(58)} ${row.value.toFixed(digits).padStart(10)} ${other.value.toFixed(digits).padStart(10)} ${ratio.toFixed(2).padStart(6)}`);
    }
  }
  console.log(`browser within 2 times native: ${worst <= 2 ? 'met' : 'MISSED'} (worst ratio ${worst.toFixed(2)})`);
} finally {
  await browser.close();
  await site.close();
}
process.exit(failed ? 1 : 0);
