// The page's downloads, byte for byte against the native command-line
// converter on the same file: the six layouts and a matrix of option
// combinations.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import * as h from './harness.mjs';

const session = h.sharedPage();

// Chooses the format (its preset applies), then the options given, by
// clicking as a user does; the corrections not given go back to the
// command line's defaults, which are the window's start selections.
async function setOptions(page, o) {
  await h.chooseFormat(page, o.format);
  if (o.PREFIX !== undefined) {
    // MICinfo flips PREFIX open or closed, whichever it is.
    if (!(await h.controls(page)).PREFIX.enabled) await page.click('#MICinfo');
    await h.choose(page, 'PREFIX', o.PREFIX);
  }
  await h.setMicInfo(page, Boolean(o.MICinfo));
  for (const group of ['FieldDelimiter', 'DecimalSep', 'PhaseResponse'])
    if (o[group] !== undefined) await h.choose(page, group, o[group]);
  // The windscreen first off: it locks out the field adapter.
  await h.choose(page, 'Protector', 0);
  await h.choose(page, 'FrequencyResponse', o.FrequencyResponse ?? 0);
  await h.choose(page, 'Protector', o.Protector ?? 0);
  await h.choose(page, 'PhantomPowerCorr', o.PhantomPowerCorr ?? 2);
  const actual = await page.evaluate(() => window.vorlantxcf.options());
  assert.deepEqual(actual, {...actual, ...o, MICinfo: Boolean(o.MICinfo), FrequencyResponse: o.FrequencyResponse ?? 0,
                            Protector: o.Protector ?? 0, PhantomPowerCorr: o.PhantomPowerCorr ?? 2},
                   `not every choice of ${JSON.stringify(o)} took`);
}

test('the six layouts with their presets match the native converter byte for byte', async () => {
  const file = h.fixture('samples', 'example.xcf');
  await h.loadFile(session().page, file);
  for (const format of ['default/custom', 'Arta', 'frd-file', 'RplusD', 'RT-capture', 'Smaart']) {
    await setOptions(session().page, {format});
    const r = await h.convert(session().page);
    assert.equal(r.error, '', format);
    assert.equal(r.name, 'example.txt');
    assert.ok(r.bytes && r.bytes.equals(nativeOutput({format}, file)), `${format}: the download differs from the native output`);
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

const words = {
  FieldDelimiter: ['--delimiter', ['semicolon', 'tab', 'space', 'doublespace']],
  DecimalSep: ['--decimal', ['comma', 'dot']],
  PhaseResponse: ['--phase', ['add', 'remove', 'zero']],
  FrequencyResponse: ['--field', ['free', 'diffuse', 'trv60']],
  Protector: ['--protector', ['none', 'gx30']],
  PhantomPowerCorr: ['--phantom', ['0', '1', '2', '3', '4', '5', '6']],
  PREFIX: ['--prefix', ['none', 'semicolon', 'asterisk']],
};

function nativeOutput(o, file) {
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

test('a matrix of option combinations matches the native converter byte for byte', async () => {
  const file = h.fixture('samples', 'example.xcf');
  for (const o of matrix) {
    await setOptions(session().page, o);
    const r = await h.convert(session().page);
    assert.equal(r.error, '', JSON.stringify(o));
    const expected = nativeOutput(o, file);
    assert.ok(r.bytes && r.bytes.equals(expected), `${JSON.stringify(o)}: the download differs from the native output`);
    // The text view shows the same lines.
    assert.equal(r.dest, expected.toString('utf8').replace(/\r\n/g, '\n').replace(/\n$/, ''));
  }
});

test('convert saves <source name>.txt with the same bytes as the link', async () => {
  await h.chooseFormat(session().page, 'Arta');
  const r = await h.convert(session().page);
  const saved = path.join(session().downloads, 'example.txt');
  for (let i = 0; i < 100 && !fs.existsSync(saved); ++i) await new Promise((f) => setTimeout(f, 50));
  assert.ok(fs.existsSync(saved), 'convert did not save example.txt');
  assert.ok(fs.readFileSync(saved).equals(r.bytes));
});
