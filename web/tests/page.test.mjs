// The page as people use it: the file's values under the window's captions,
// the keyboard alone, the guide, a phone's width, the plot's tracking, and the
// screenshots for the README.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import * as h from './harness.mjs';

const session = h.sharedPage((s) => h.loadFile(s.page, h.fixture('samples', 'example.xcf')));
const page = () => session().page;

test('the 25 values of the file stand under the window\'s captions', async () => {
  const shown = await page().evaluate(() => Array.from(document.querySelectorAll('dl.values > div')).map((row) =>
    [row.querySelector('dd > span').id, row.querySelector('dt').textContent, row.querySelector('dd').textContent]));
  assert.deepEqual(shown, [
    ['VERSION', 'File Version:', '1.3'],
    ['CHECK', 'CalFile valid:', '1473EDF6'],
    ['MICname', 'Microphone name:', 'VM-210'],
    ['MICman', 'Manufacturer:', 'Vorlant'],
    ['MICser', 'Mic Serial No.:', '2407113'],
    ['MICpow', 'Mic Pow, nominal:', 'P48 6k8'],
    ['CALfac', 'Facility:', 'Vorlant Acoustic Lab, Tarnwick'],
    ['CALgps', 'Facility (GPS):', '51.2217 N, 6.7762 E'],
    ['CALper', 'Person:', 'J. Tamberlin'],
    ['CALdate', 'Date:', '24-05-17 yy-mm-dd'],
    ['CALtemp', 'Temperature:', '22.6 deg C'],
    ['CALhum', 'Humidity:', '44 % r.H.'],
    ['CALmbar', 'Pressure:', '1003.2 mbar'],
    ['CALfreq', 'Ref.Freq.:', '1000 Hz'],
    ['CALspl', 'Ref. SPL', '94.0 dBlin'],
    ['CALpow', 'Power::', 'P48 6k8 Rin 1k'],
    ['MICmV', 'Mic Sensitivity:', '12.45 mV'],
    ['CAPname', 'Capsule name:', 'KC-14'],
    ['CAPman', 'Cap manufacturer:', 'Keldwick Acoustics'],
    ['CAPser', 'Capsule Serial No.:', '1024388'],
    ['CAPmV', 'Capsule sensitivity:', '13.2 mV'],
    ['CAPdir', 'Directivity:', 'omni'],
    ['CAPpol', 'Technology:', 'electret condenser'],
    ['CAPtype', 'Capsule type:', '1/4 inch prepolarized'],
    ['MICCAPclass', 'Microphone class:', '1 as per IEC 61672'],
  ]);
});

test('every control has a label', async () => {
  const unlabelled = await page().evaluate(() => {
    const named = (el) => (el.labels && el.labels.length) || el.getAttribute('aria-label') || el.getAttribute('aria-labelledby');
    const out = Array.from(document.querySelectorAll('input, select, textarea, button'))
      .filter((el) => !named(el) && !(el.tagName === 'BUTTON' && el.textContent.trim())).map((el) => el.id || el.outerHTML);
    for (const fs of document.querySelectorAll('fieldset')) if (!fs.querySelector('legend')) out.push(fs.id);
    return out;
  });
  assert.deepEqual(unlabelled, []);
});

// Tab until the element with this id has the focus.
async function tabTo(id) {
  for (let i = 0; i < 60; ++i) {
    if (await page().evaluate((id) => document.activeElement && document.activeElement.id === id ||
                              (document.activeElement && document.activeElement.name === id), id)) return;
    await page().keyboard.press('Tab');
  }
  assert.fail(`Tab never reached ${id}`);
}

test('the keyboard alone chooses the options and converts', async () => {
  await page().evaluate(() => document.activeElement && document.activeElement.blur());
  await tabTo('DataFormat');
  // Down from default/custom: Arta.
  await page().keyboard.press('ArrowDown');
  await tabTo('PhaseResponse');
  await page().keyboard.press('ArrowUp'); // remove phase -> add phase
  await tabTo('FrequencyResponse');
  await page().keyboard.press('ArrowDown'); // Freefield -> Diffusefield
  const c = await h.controls(page());
  assert.deepEqual([c.DataFormat.value, c.PhaseResponse.selected, c.FrequencyResponse.selected, c.Label44],
                   ['Arta', 0, 1, 'diffusefield']);
  await tabTo('buDoLoadCopySave');
  const before = await page().evaluate(() => window.vorlantxcf.finished);
  await page().keyboard.press('Enter');
  await page().waitForFunction((n) => window.vorlantxcf.finished > n, {timeout: 120000}, before);
  const result = await page().evaluate(() => [document.getElementById('download').hidden, document.getElementById('Label7').textContent,
                                              document.getElementById('Label44').textContent, document.getElementById('meDest').value.split('\n')[3]]);
  assert.deepEqual(result, [false, 'Arta', 'diffusefield', '5.00  -9.64  121.57']);
});

test('the plot follows the row nearest the pointer and the arrow keys', async () => {
  const readout = () => page().$eval('#readout', (e) => e.textContent);
  const over = await page().$('#plot .u-over');
  await over.scrollIntoView();
  const box = await over.boundingBox();
  await page().mouse.move(box.x + 1, box.y + box.height / 2);
  assert.equal(await readout(), '5 Hz   file -9.64 dB   converted -9.64 dB');
  await page().mouse.move(box.x + box.width - 1, box.y + box.height / 2);
  const last = await readout();
  assert.match(last, /^40000 Hz   file -?[\d.]+ dB   converted -?[\d.]+ dB$/);
  await page().focus('#plot');
  await page().keyboard.press('Home');
  await page().keyboard.press('ArrowRight');
  assert.equal(await readout(), '5.23 Hz   file -9.02 dB   converted -9.02 dB');
  await page().keyboard.press('End');
  assert.equal(await readout(), last);
});

test('the result check\'s warnings show with the result and go with it', async () => {
  const warnings = () => page().evaluate(() => {
    const list = document.getElementById('warnings');
    return list.hidden ? [] : Array.from(list.children).map((li) => li.textContent);
  });
  await h.chooseFormat(page(), 'default/custom');
  await h.choose(page(), 'DecimalSep', 0);
  await h.convert(page());
  const shown = await warnings();
  assert.equal(shown.length, 1, JSON.stringify(shown));
  assert.match(shown[0], /comma/i);
  await h.choose(page(), 'DecimalSep', 1);
  await h.convert(page());
  assert.deepEqual(await warnings(), []);
});

const shots = path.join(path.dirname(process.env.VXCF_SITE), '..', 'screenshots');

test('the guide opens from its link, with the version in its footer', async () => {
  assert.equal(await page().$eval('#guide', (d) => d.open), false);
  await page().click('#guideLink');
  assert.equal(await page().$eval('#guide', (d) => d.open), true);
  const frame = await (await page().$('#guideFrame')).contentFrame();
  assert.equal(await frame.$eval('h2', (e) => e.textContent), 'Which layout for my program?');
  const version = await page().$eval('h1', (e) => e.textContent.replace(/^.*V /, ''));
  assert.equal(await frame.$eval('#version', (e) => e.textContent), version);
  await page().$eval('#guide', (d) => { d.open = false; });
});

test('a 360 px phone shows the page without sideways scrolling', async () => {
  await page().setViewport({width: 360, height: 740});
  const widths = await page().evaluate(() => [document.documentElement.scrollWidth, window.innerWidth]);
  assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} px wide on a ${widths[1]} px screen`);
  fs.mkdirSync(shots, {recursive: true});
  await page().screenshot({path: path.join(shots, 'web-phone.png')});
});

test('a screenshot of a conversion for the README', async () => {
  await page().setViewport({width: 1100, height: 900});
  await h.chooseFormat(page(), 'default/custom');
  await h.choose(page(), 'FrequencyResponse', 1);
  await h.choose(page(), 'Protector', 1);
  await h.choose(page(), 'PhantomPowerCorr', 0);
  const r = await h.convert(page());
  assert.ok(r.bytes);
  const plot = await page().$('#plot .u-over');
  await plot.scrollIntoView();
  const over = await plot.boundingBox();
  await page().mouse.move(over.x + over.width * 0.8, over.y + over.height / 2);
  await page().screenshot({path: path.join(shots, 'web.png'), fullPage: true});
  assert.ok(fs.statSync(path.join(shots, 'web.png')).size > 10000);
});
