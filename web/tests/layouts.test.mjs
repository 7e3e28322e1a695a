// The page's downloads, byte for byte against the native command-line
// converter on the same file: every layout the page lists and a matrix of
// option combinations.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

const session = h.sharedPage();

test('every layout with its preset matches the native converter byte for byte', async () => {
  const file = h.fixture('samples', 'example.xcf');
  await h.loadFile(session().page, file);
  const formats = await h.pageFormats(session().page);
  assert.equal(formats[0], 'default/custom');
  for (const format of formats) {
    await h.setOptions(session().page, {format});
    const r = await h.convert(session().page);
    assert.equal(r.error, '', format);
    assert.equal(r.name, 'example.txt');
    assert.ok(r.bytes && r.bytes.equals(h.nativeOutput({format}, file)), `${format}: the download differs from the native output`);
  }
});

// Every item of every group at least once, corrections on rows below and
// above 500 Hz, with the command line's words for the same choices.
const matrix = [
  {format: 'default/custom', FieldDelimiter: 0, DecimalSep: 0, PhaseResponse: 0, FrequencyResponse: 1, PhantomPowerCorr: 0, MICinfo: true, PREFIX: 0},
  {format: 'default/custom', FieldDelimiter: 2, PhaseResponse: 2, FrequencyResponse: 2, PhantomPowerCorr: 1, MICinfo: true, PREFIX: 2},
  {format: 'default/custom', FieldDelimiter: 3, DecimalSep: 0, Protector: 1, PhantomPowerCorr: 3},
  {format: 'default/custom', FieldDelimiter: 1, DecimalSep: 1, PhaseResponse: 0, FrequencyResponse: 1, Protector: 1, PhantomPowerCorr: 4, MICinfo: true, PREFIX: 1},
  {format: 'Arta', PhaseResponse: 0, FrequencyResponse: 2, PhantomPowerCorr: 5},
  {format: 'frd-file', FrequencyResponse: 1, Protector: 1, PhantomPowerCorr: 6},
  {format: 'RplusD', PhaseResponse: 1, PhantomPowerCorr: 0},
  {format: 'RT-capture', PhaseResponse: 2, Protector: 1, PhantomPowerCorr: 3},
  {format: 'Smaart', PhaseResponse: 0, FrequencyResponse: 1},
];

test('a matrix of option combinations matches the native converter byte for byte', async () => {
  const file = h.fixture('samples', 'example.xcf');
  for (const o of matrix) {
    await h.setOptions(session().page, o);
    const r = await h.convert(session().page);
    assert.equal(r.error, '', JSON.stringify(o));
    const expected = h.nativeOutput(o, file);
    assert.ok(r.bytes && r.bytes.equals(expected), `${JSON.stringify(o)}: the download differs from the native output`);
    // The text view shows the same lines.
    assert.equal(r.dest, expected.toString('utf8').replace(/\r\n/g, '\n').replace(/\n$/, ''));
  }
});

test('convert saves <source name>.txt with the same bytes as the link', async () => {
  await h.chooseFormat(session().page, 'Arta');
  const r = await h.convert(session().page);
  const saved = await h.savedDownload(session(), 'example.txt', r.bytes);
  assert.ok(saved, 'convert did not save example.txt');
  assert.ok(saved.equals(r.bytes));
});
