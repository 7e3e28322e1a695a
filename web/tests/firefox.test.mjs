// The main path in Firefox (firefox-esr under WebDriver BiDi) on the page
// opened from disk: load, check, convert, save, and a checksum mismatch.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import * as h from './harness.mjs';

const session = h.sharedPage(null, {browser: 'firefox'});
const page = () => session().page;
const example = h.fixture('samples', 'example.xcf');

test('a file picked with the file input shows its checksum verdict and its values', async () => {
  await h.loadFile(page(), example);
  const v = await h.shownState(page());
  assert.deepEqual([v.status, v.error, v.convertEnabled], ['VALID', '', true]);
  assert.ok(v.source.startsWith('[HEAD];;\n'), 'the source view shows the file');
  // Each value as shown, with its unit.
  const values = await page().evaluate(() => Object.fromEntries(
    ['VERSION', 'CHECK', 'MICname', 'MICser', 'CAPser', 'MICmV', 'CALdate', 'MICCAPclass'].map((id) =>
      [id, document.getElementById(id).closest('dd').textContent])));
  assert.deepEqual(values, {VERSION: '1.3', CHECK: '1473EDF6', MICname: 'VM-210', MICser: '2407113', CAPser: '1024388',
                            MICmV: '12.45 mV', CALdate: '24-05-17 yy-mm-dd', MICCAPclass: '1 as per IEC 61672'});
});

// Layouts that differ in what they write: a header with the microphone's
// data, a decimal comma and tabs; a fixed preset with phase and corrections.
const layouts = [
  {format: 'default/custom', FieldDelimiter: 1, DecimalSep: 0, PhaseResponse: 0, FrequencyResponse: 1, PhantomPowerCorr: 0, MICinfo: true, PREFIX: 2},
  {format: 'Arta', PhaseResponse: 0, Protector: 1, PhantomPowerCorr: 5},
  {format: 'RT-capture', PhaseResponse: 2, FrequencyResponse: 2},
];

test('conversions match the native converter byte for byte and are saved as <source name>.txt', async () => {
  for (const o of layouts) {
    await h.setOptions(page(), o);
    // Only this conversion's download in the folder.
    for (const f of fs.readdirSync(session().downloads)) fs.rmSync(path.join(session().downloads, f), {force: true});
    const r = await h.convert(page());
    assert.equal(r.error, '', JSON.stringify(o));
    const expected = h.nativeOutput(o, example);
    assert.ok(r.bytes && r.bytes.equals(expected), `${JSON.stringify(o)}: the download differs from the native output`);
    const saved = await h.savedDownload(session(), 'example.txt', expected);
    assert.ok(saved && saved.equals(expected), `${JSON.stringify(o)}: Firefox did not save example.txt with the download's bytes`);
  }
});

test('a checksum mismatch dropped on the page shows the message and offers no conversion', async () => {
  const mismatch = h.checksumMismatch();
  await h.dropFile(page(), 'mismatch.xcf', mismatch.bytes);
  const v = await h.shownState(page());
  assert.equal(v.error, mismatch.message);
  assert.equal(v.errorLine, mismatch.advice);
  assert.deepEqual([v.status, v.errorShown, v.convertEnabled, v.formatEnabled, v.download], ['unchecked', true, false, false, false]);
  assert.equal(await page().$eval('#laSource', (e) => e.textContent), 'mismatch.xcf');
  assert.equal((await h.convert(page())).offered, false);
});
