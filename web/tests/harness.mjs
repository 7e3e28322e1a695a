// Shared steps of the browser tests: Debian's chromium, headless, driven by
// puppeteer-core, on the built page opened from disk.
//
// Environment (set by ctest): VXCF_SITE (the built index.html),
// VXCF_NODE_MODULES (the npm packages), VXCF_SOURCE_DIR (the repository),
// VXCF_NATIVE_CLI (the native command-line converter), VXCF_CHROMIUM.
import assert from 'node:assert/strict';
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

// A fresh headless chromium with the page open. Every request that leaves
// the page's own file, blob: or data: URLs is refused and recorded in
// `foreign`: the page must load nothing from elsewhere.
export async function openPage({width = 1200, height = 900} = {}) {
  const profile = fs.mkdtempSync(path.join(tempDir, 'profile-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.VXCF_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
  });
  const page = await browser.newPage();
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
  const downloads = fs.mkdtempSync(path.join(tempDir, 'downloads-'));
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
  await page.goto(site, {waitUntil: 'load'});
  return {browser, page, foreign, errors, downloads};
}

// Writes a fixture into the temporary folder and returns its path.
export function writeTemp(name, bytes) {
  const file = path.join(tempDir, name);
  fs.writeFileSync(file, bytes);
  return file;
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

export const chooseFormat = (page, name) => page.select('#DataFormat', name);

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

// One page for all tests of a file, opened before the first (then `setup`
// runs) and closed after the last, which also checks that nothing was
// asked of elsewhere and no script failed. Returns the session's getter.
export function sharedPage(setup) {
  let session;
  before(async () => {
    session = await openPage();
    if (setup) await setup(session);
  });
  after(async () => {
    assert.deepEqual(session.foreign, [], 'the page asked for something from elsewhere');
    assert.deepEqual(session.errors, [], 'script errors on the page');
    await session.browser.close();
  });
  return () => session;
}
