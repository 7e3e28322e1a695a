// Shared steps of the browser tests: Debian's chromium (or firefox-esr),
// headless, driven by puppeteer-core, on the built page opened from disk.
//
// Environment (set by ctest): VXCF_SITE (the built index.html),
// VXCF_NODE_MODULES (the npm packages), VXCF_SOURCE_DIR (the repository),
// VXCF_NATIVE_CLI (the native command-line converter), VXCF_CHROMIUM,
// VXCF_FIREFOX (for the Firefox test).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import {after, before} from 'node:test';
import os from 'node:os';
import path from 'node:path';
import {createRequire} from 'node:module';
import {pathToFileURL} from 'node:url';

const env = (name) => {
  const v = process.env[name];
  if (!v) throw new Error(`${name} is not set (run the web tests through ctest --preset web)`);
  return v;
};

export const sourceDir = () => env('VXCF_SOURCE_DIR');
export const fixture = (...parts) => path.join(sourceDir(), ...parts);
export const siteUrl = () => pathToFileURL(env('VXCF_SITE')).href;

const puppeteer = createRequire(path.join(env('VXCF_NODE_MODULES'), 'x.js'))('puppeteer-core');

export const tempDir = fs.mkdtempSync(path.join(os.tmpdir(), 'vorlantxcf-web-'));
process.on('exit', () => fs.rmSync(tempDir, {recursive: true, force: true}));

// How each browser starts: chromium speaks CDP to puppeteer, Firefox
// WebDriver BiDi.
const launchers = {
  chromium: () => ({
    browser: 'chrome',
    executablePath: process.env.VXCF_CHROMIUM || '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  }),
  firefox: () => ({
    browser: 'firefox',
    executablePath: env('VXCF_FIREFOX'),
  }),
};

// A fresh headless browser with the page open. Every request that leaves
// the page's own file, blob: or data: URLs is refused and recorded in
// `foreign`: the page must load nothing from elsewhere. (Firefox shows file:
// requests to no one; there the page's Content-Security-Policy refuses any
// other file, which reports a console error and so fails the test too.)
export async function openPage({width = 1200, height = 900, browser: name = 'chromium'} = {}) {
  const profile = fs.mkdtempSync(path.join(tempDir, 'profile-'));
  const browser = await puppeteer.launch({headless: true, userDataDir: profile, ...launchers[name]()});
  // Downloads go to a folder of their own; a browser context takes that
  // setting in both protocols.
  const downloads = fs.mkdtempSync(path.join(tempDir, 'downloads-'));
  const context = await browser.createBrowserContext({downloadBehavior: {policy: 'allow', downloadPath: downloads}});
  const page = await context.newPage();
  await page.setViewport({width, height});
  const foreign = [];
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  await page.setRequestInterception(true);
  const site = siteUrl();
  page.on('request', (r) => {
    const url = r.url();
    if (url === site || url.startsWith('blob:') || url.startsWith('data:')) r.continue();
    else { foreign.push(url); r.abort(); }
  });
  await page.goto(site, {waitUntil: 'load'});
  return {browser, page, foreign, errors, downloads};
}

// The file the browser saved under this name in the session's download
// folder, once it holds `expected` (null when it never did within 5 s).
// Browsers write a download elsewhere first and move it in when complete.
export async function savedDownload(session, name, expected) {
  const file = path.join(session.downloads, name);
  for (let i = 0; i < 100; ++i) {
    const bytes = fs.existsSync(file) ? fs.readFileSync(file) : null;
    if (bytes && bytes.equals(expected)) return bytes;
    await new Promise((f) => setTimeout(f, 50));
  }
  return fs.existsSync(file) ? fs.readFileSync(file) : null;
}

// Writes a fixture into the temporary folder and returns its path.
export function writeTemp(name, bytes) {
  const file = path.join(tempDir, name);
  fs.writeFileSync(file, bytes);
  return file;
}

// The example file with its first magnitude 0.01 lower, so the checksum's
// total drops by one: its path, its bytes, the page's message for it and
// the advice shown under it.
export function checksumMismatch() {
  const example = fs.readFileSync(fixture('samples', 'example.xcf'), 'latin1');
  const lines = example.split('\r\n');
  const row = lines[lines.indexOf('[FRD];;') + 1];
  const fields = row.split(';');
  fields[1] = (Number(fields[1]) - 0.01).toFixed(2);
  const bytes = Buffer.from(example.replace(row, fields.join(';')), 'latin1');
  const stored = example.match(/^Checksum;([0-9A-F]+);/m)[1];
  const computed = (parseInt(stored, 16) - 1).toString(16).toUpperCase();
  return {file: writeTemp('mismatch.xcf', bytes), bytes,
          message: `CHECKSUM ERROR: CORRUPT OR INVALID XCF FORMAT FILE\r${computed}\r  *** PROGRAM TERMINATION ***`,
          advice: `The file carries the checksum "${stored}"; it will not be converted: ` +
                  'ask the maker for the file again, and never edit it by hand.'};
}

const finished = (page) => page.evaluate(() => window.vorlantxcf.finished);

async function afterRequest(page, act) {
  const before = await finished(page);
  await act();
  await page.waitForFunction((n) => window.vorlantxcf.finished > n, {timeout: 120000}, before);
}

// Loads a file through the file input, as a user picking it does.
export async function loadFile(page, file) {
  const input = await page.$('#sourceFile');
  await afterRequest(page, () => input.uploadFile(file));
}

// Drops a file onto the page as a drag from the desktop does.
export async function dropFile(page, name, bytes) {
  await afterRequest(page, () => page.evaluate((name, data) => {
    const dt = new DataTransfer();
    dt.items.add(new File([Uint8Array.from(data)], name));
    const target = document.querySelector('#FILEview');
    for (const type of ['dragenter', 'dragover', 'drop'])
      target.dispatchEvent(new DragEvent(type, {dataTransfer: dt, bubbles: true, cancelable: true}));
  }, name, Array.from(bytes)));
}

// Presses convert; returns the download's bytes (null when none is offered)
// and what the page shows.
export async function convert(page) {
  if (await page.$eval('#buDoLoadCopySave', (b) => b.disabled)) return {offered: false, bytes: null};
  await afterRequest(page, () => page.click('#buDoLoadCopySave'));
  return page.evaluate(async () => {
    const a = document.getElementById('download');
    let bytes = null;
    if (!a.hidden && a.href) bytes = Array.from(new Uint8Array(await (await fetch(a.href)).arrayBuffer()));
    return {offered: true, bytes, name: a.getAttribute('download'), error: document.getElementById('error').textContent,
            errorLine: document.getElementById('errorLine').hidden ? '' : document.getElementById('errorLine').textContent,
            dest: document.getElementById('meDest').value};
  }).then((r) => Object.assign(r, {bytes: r.bytes && Buffer.from(r.bytes)}));
}

// What the page shows of the loaded file and the last result.
export const shownState = (page) => page.evaluate(() => ({
  status: document.getElementById('Label65').textContent,
  error: document.getElementById('error').textContent,
  errorShown: !document.getElementById('error').hidden,
  errorLine: document.getElementById('errorLine').hidden ? '' : document.getElementById('errorLine').textContent,
  convertEnabled: !document.getElementById('buDoLoadCopySave').disabled,
  formatEnabled: !document.getElementById('DataFormat').disabled,
  download: !document.getElementById('download').hidden,
  source: document.getElementById('meSource').value,
}));

export const chooseFormat = (page, name) => page.select('#DataFormat', name);

// The layouts the page lists, in its order: the engine's table, as vx_vocabulary() gives it.
export const pageFormats = (page) =>
  page.$$eval('#DataFormat option', (options) => options.map((o) => o.value));

// What the page is built from: the engine's tables as vx_vocabulary() gave
// them to the build (the layouts with their presets, the groups' items).
export const pageVocabulary = (page) =>
  page.$eval('#vocabulary', (e) => JSON.parse(e.textContent));

// Picks an item of an option group by clicking it, as a user does.
export async function choose(page, group, index) {
  await page.click(`#${group} input[value="${index}"]`);
}

export async function setMicInfo(page, checked) {
  if ((await page.$eval('#MICinfo', (c) => c.checked)) !== checked) await page.click('#MICinfo');
}

// The state of the option controls: selection and enabled state per group,
// enabled state per item.
export function controls(page) {
  return page.evaluate(() => {
    const out = {};
    for (const fs of document.querySelectorAll('fieldset')) {
      const inputs = Array.from(fs.querySelectorAll('input[type=radio]'));
      out[fs.id] = {selected: inputs.findIndex((i) => i.checked), enabled: !fs.disabled,
                    items: inputs.map((i) => !i.disabled)};
    }
    const m = document.getElementById('MICinfo');
    out.MICinfo = {checked: m.checked, enabled: !m.disabled};
    out.DataFormat = {value: document.getElementById('DataFormat').value, enabled: !document.getElementById('DataFormat').disabled};
    for (const id of ['Label7', 'Label18', 'Label44', 'Label19', 'Label45', 'Label46', 'Label47', 'Label26', 'Label65'])
      out[id] = document.getElementById(id).textContent;
    return out;
  });
}

// Chooses the format (its preset applies), then the options given, by
// clicking as a user does; the corrections not given go back to the
// command line's defaults, which are the window's start selections.
export async function setOptions(page, o) {
  await chooseFormat(page, o.format);
  if (o.PREFIX !== undefined) {
    // MICinfo flips PREFIX open or closed, whichever it is.
    if (!(await controls(page)).PREFIX.enabled) await page.click('#MICinfo');
    await choose(page, 'PREFIX', o.PREFIX);
  }
  await setMicInfo(page, Boolean(o.MICinfo));
  for (const group of ['FieldDelimiter', 'DecimalSep', 'PhaseResponse'])
    if (o[group] !== undefined) await choose(page, group, o[group]);
  // The windscreen first off: it locks out the field adapter.
  await choose(page, 'Protector', 0);
  await choose(page, 'FrequencyResponse', o.FrequencyResponse ?? 0);
  await choose(page, 'Protector', o.Protector ?? 0);
  await choose(page, 'PhantomPowerCorr', o.PhantomPowerCorr ?? 2);
  const actual = await page.evaluate(() => window.vorlantxcf.options());
  assert.deepEqual(actual, {...actual, ...o, MICinfo: Boolean(o.MICinfo), FrequencyResponse: o.FrequencyResponse ?? 0,
                            Protector: o.Protector ?? 0, PhantomPowerCorr: o.PhantomPowerCorr ?? 2},
                   `not every choice of ${JSON.stringify(o)} took`);
}

// The command line's words for the page's choices.
const words = {
  FieldDelimiter: ['--delimiter', ['semicolon', 'tab', 'space', 'doublespace']],
  DecimalSep: ['--decimal', ['comma', 'dot']],
  PhaseResponse: ['--phase', ['add', 'remove', 'zero']],
  FrequencyResponse: ['--field', ['free', 'diffuse', 'trv60']],
  Protector: ['--protector', ['none', 'gx30']],
  PhantomPowerCorr: ['--phantom', ['0', '1', '2', '3', '4', '5', '6']],
  PREFIX: ['--prefix', ['none', 'semicolon', 'asterisk']],
};

// The native converter's output for the same choices on the same file.
export function nativeOutput(o, file) {
  const cli = process.env.VXCF_NATIVE_CLI;
  assert.ok(cli && fs.existsSync(cli),
            `the native converter ${cli} is missing: build the dev preset's vorlantxcf-cli first`);
  const args = ['-f', o.format];
  for (const [group, [option, values]] of Object.entries(words)) {
    if (o[group] !== undefined) args.push(option, values[o[group]]);
  }
  if (o.MICinfo) args.push('--micinfo');
  return execFileSync(cli, [...args, file]);
}

// One page for all tests of a file, opened before the first (then `setup`
// runs) and closed after the last, which also checks that nothing was
// asked of elsewhere and no script failed. Returns the session's getter.
export function sharedPage(setup, options) {
  let session;
  before(async () => {
    session = await openPage(options);
    if (setup) await setup(session);
  });
  after(async () => {
    assert.deepEqual(session.foreign, [], 'the page asked for something from elsewhere');
    assert.deepEqual(session.errors, [], 'script errors on the page');
    await session.browser.close();
  });
  return () => session;
}
