// Speed of the web page, measured in headless chromium; not a test.
//
//   node web/bench/bench.mjs [build/web]
//
// Prints: the site's size; first paint from disk (median of fresh pages);
// loading, checking and converting a 65,536-line file to Arta in the
// worker (median; the engine's calls alone and the worker's whole requests),
// beside the native command-line converter doing the same
// (median wall time of the whole program, start-up included) and, where
// bench/engine_bench is built, the native engine alone.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const build = path.resolve(process.argv[2] || path.join(root, 'build', 'web'));
process.env.VXCF_SITE ||= path.join(build, 'site', 'index.html');
process.env.VXCF_NODE_MODULES ||= path.join(build, 'web', 'npm', 'node_modules');
process.env.VXCF_SOURCE_DIR ||= root;
const h = await import('../tests/harness.mjs');

const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const ms = (x) => x.toFixed(1) + ' ms';

const siteDir = path.dirname(process.env.VXCF_SITE);
const siteBytes = fs.readdirSync(siteDir).reduce((n, f) => n + fs.statSync(path.join(siteDir, f)).size, 0);
console.log(`site: ${siteBytes} bytes (${(siteBytes / 1024).toFixed(0)} KiB) in ${siteDir}`);

const big = path.join(h.tempDir, 'big.xcf');
execFileSync('python3', [path.join(root, 'tools', 'make_sample.py'), '--lines', '65536', '-o', big]);

// First paint: fresh browser profile, page opened from disk.
const paints = [];
for (let i = 0; i < 5; ++i) {
  const s = await h.openPage();
  const paint = await s.page.evaluate(() => new Promise((resolve) => {
    const find = () => performance.getEntriesByType('paint').find((e) => e.name === 'first-contentful-paint');
    const poll = () => (find() ? resolve(find().startTime) : setTimeout(poll, 20));
    poll();
  }));
  paints.push(paint);
  await s.browser.close();
}
console.log(`first contentful paint from disk: ${ms(median(paints))} (median of ${paints.length})`);

// Load + check + convert in the worker, as the engine sees it and as the page does.
const s = await h.openPage();
await h.chooseFormat(s.page, 'Arta');
const engine = [], worker = [], page = [];
for (let i = 0; i < 21; ++i) {
  const t0 = Date.now();
  await h.loadFile(s.page, big);
  const [load, loadAll] = await s.page.evaluate(() => [window.vorlantxcf.engineMs.load, window.vorlantxcf.workerMs.load]);
  const before = await s.page.evaluate(() => window.vorlantxcf.finished);
  await s.page.click('#buDoLoadCopySave');
  await s.page.waitForFunction((n) => window.vorlantxcf.finished > n, {}, before);
  page.push(Date.now() - t0);
  const [convert, convertAll] = await s.page.evaluate(() => [window.vorlantxcf.engineMs.convert, window.vorlantxcf.workerMs.convert]);
  engine.push(load + convert);
  worker.push(loadAll + convertAll);
}
await s.browser.close();

const cli = [path.join(root, 'build', 'release', 'cli', 'vorlantxcf-cli'), path.join(root, 'build', 'dev', 'cli', 'vorlantxcf-cli')]
  .find((p) => fs.existsSync(p));
let native = null;
if (cli) {
  const runs = [];
  for (let i = 0; i < 21; ++i) {
    const t0 = process.hrtime.bigint();
    // Its output goes to a pipe that is thrown away, as the page's stays in memory.
    execFileSync(cli, ['-f', 'Arta', big], {stdio: ['ignore', 'pipe', 'ignore'], maxBuffer: 1 << 26});
    runs.push(Number(process.hrtime.bigint() - t0) / 1e6);
  }
  native = median(runs);
}
const e = median(engine), w = median(worker);
console.log(`65,536-line file, Arta: the engine's calls in the worker ${ms(e)} (load + check + convert, median of ${engine.length}; ` +
            `the first, before the browser optimises the WebAssembly: ${ms(engine[0])}); ` +
            `the worker's whole requests, with the copies of the file, the download's bytes and the view texts, ${ms(w)}; ` +
            `whole page step (read, worker, views, download, plot) ${ms(median(page))}`);
// The native engine alone, where its benchmark is built: the same steps in one process.
const engineBench = [path.join(root, 'build', 'release', 'bench', 'engine_bench'), path.join(root, 'build', 'dev', 'bench', 'engine_bench')]
  .find((p) => fs.existsSync(p));
if (engineBench) {
  const out = JSON.parse(execFileSync(engineBench, ['--benchmark_filter=BM_LoadAndCheck|BM_ConvertPlain', '--benchmark_repetitions=5',
                                                    '--benchmark_report_aggregates_only=true', '--benchmark_format=json']));
  const medianOf = (name) => out.benchmarks.find((b) => b.name === `${name}_median`);
  const wall = ['BM_LoadAndCheck', 'BM_ConvertPlain'].reduce((n, b) => n + medianOf(b).real_time * {ns: 1e-6, us: 1e-3, ms: 1, s: 1e3}[medianOf(b).time_unit], 0);
  console.log(`native engine ${path.relative(root, engineBench)} (BM_LoadAndCheck + BM_ConvertPlain, medians): ${ms(wall)}; ` +
              `ratio ${(e / wall).toFixed(2)}x for the engine's calls, ${(w / wall).toFixed(2)}x for the worker's whole requests`);
}
if (native !== null) console.log(`native converter ${path.relative(root, cli)}: ${ms(native)} (whole program); ratio ${(e / native).toFixed(2)}x`);
else console.log('no native converter built (build/release or build/dev): no ratio');
