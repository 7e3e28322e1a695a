// Failures and hostile input: each ends in the engine's message or in a
// result, never in a stuck or broken page.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import * as h from './harness.mjs';

const example = fs.readFileSync(h.fixture('samples', 'example.xcf'), 'latin1');
const exampleLines = example.split('\r\n');
const firstRow = exampleLines.indexOf('[FRD];;') + 1; // 0-based index of the first FRD row

const session = h.sharedPage();

const shown = () => h.shownState(session().page);

test('a checksum mismatch shows the window\'s message, that the file will not be converted, and offers no conversion', async () => {
  const mismatch = h.checksumMismatch();
  await h.loadFile(session().page, h.fixture('samples', 'example.xcf'));
  assert.equal((await shown()).convertEnabled, true);
  await h.loadFile(session().page, mismatch.file);
  const v = await shown();
  assert.equal(v.error, mismatch.message);
  assert.equal(v.errorLine, mismatch.advice);
  assert.deepEqual([v.status, v.convertEnabled, v.formatEnabled, v.download], ['unchecked', false, false, false]);
  assert.ok(v.source.startsWith('[HEAD];;\n'), 'the source view shows the file');
  assert.equal((await h.convert(session().page)).offered, false);
});

test('a bad row stops with the engine\'s message and line, keeps the lines before it, offers no download', async () => {
  // The checksum reads only magnitudes: a bad frequency passes the check and
  // stops the conversion at its row.
  const bad = firstRow + 3;
  const lines = exampleLines.slice();
  lines[bad] = lines[bad].replace(/^[^;]*/, '12.3x');
  await h.loadFile(session().page, h.writeTemp('bad-row.xcf', lines.join('\r\n')));
  assert.equal((await shown()).status, 'VALID');
  await h.chooseFormat(session().page, 'Arta');
  const r = await h.convert(session().page);
  assert.equal(r.error, '"12.3x" is an invalid float');
  assert.equal(r.errorLine, `Line ${bad + 1} of the file.`);
  assert.equal(r.bytes, null);
  assert.equal(r.dest, ['* Arta calibration file', '* Microphone sensitivity 12.45 mV', '* Freq  dB   (Phase)',
                        ...exampleLines.slice(firstRow, bad).map((l) => l.split(';').slice(0, 2).join('  '))].join('\n'));
  // Mended and loaded again, it converts.
  await h.loadFile(session().page, h.fixture('samples', 'example.xcf'));
  const again = await h.convert(session().page);
  assert.deepEqual([again.error, Boolean(again.bytes), (await shown()).errorShown], ['', true, false]);
});

test('dropping a file anywhere on the page loads it', async () => {
  await h.dropFile(session().page, 'dropped.xcf', Buffer.from(example, 'latin1'));
  const v = await shown();
  assert.deepEqual([v.status, v.convertEnabled], ['VALID', true]);
  assert.equal(await session().page.$eval('#laSource', (e) => e.textContent), 'dropped.xcf');
  assert.equal((await h.convert(session().page)).name, 'dropped.txt');
});

// A valid file of about 50 MB: the example's sections, then rows whose
// magnitudes are all zero, so the checksum is that of the serials alone.
function bigFile(bytes) {
  const head = example.slice(0, example.indexOf('[FRD];;') + '[FRD];;\n'.length);
  const serials = ['Mic Serial No.', 'Capsule Serial No.'].map((k) => Number(head.match(new RegExp(`^${k.replace('.', '\\.')};(\\d+);`, 'm'))[1]));
  const checksum = ((serials[0] + serials[1]) * 100).toString(16).toUpperCase();
  const row = '1000.00;0.00;0.00;\n';
  return head.replace(/^Checksum;[0-9A-F]+;/m, `Checksum;${checksum};`) + row.repeat(Math.ceil(bytes / row.length));
}

test('empty and binary files end in the engine\'s message', async () => {
  let seed = 12345;
  const garbage = Buffer.alloc(1 << 20, 0).map(() => (seed = (seed * 1103515245 + 12345) >>> 0) >>> 24);
  for (const [name, bytes] of [['empty.xcf', Buffer.alloc(0)], ['garbage.xcf', garbage]]) {
    await h.loadFile(session().page, h.writeTemp(name, bytes));
    const v = await shown();
    assert.deepEqual([v.error, v.status, v.convertEnabled], ['missing section marker "[HEAD];;"', 'unchecked', false], name);
  }
});

test('a 50 MB file converts in the worker, with progress shown and the page answering', async () => {
  await h.loadFile(session().page, h.writeTemp('big.xcf', bigFile(50 * 1024 * 1024)));
  assert.equal((await shown()).status, 'VALID');
  await h.chooseFormat(session().page, 'Arta');
  const before = await session().page.evaluate(() => window.vorlantxcf.finished);
  await session().page.click('#buDoLoadCopySave');
  await session().page.waitForSelector('#busy:not([hidden])', {timeout: 60000});
  assert.equal(await session().page.evaluate(() => document.getElementById('buDoLoadCopySave').disabled), true);
  await session().page.waitForFunction((n) => window.vorlantxcf.finished > n, {timeout: 300000}, before);
  const v = await session().page.evaluate(() => ({busy: !document.getElementById('busy').hidden,
    download: !document.getElementById('download').hidden, note: document.getElementById('viewNote').textContent}));
  assert.deepEqual([v.busy, v.download], [false, true]);
  assert.equal(v.note, 'INFILE and OUTFILE show the first 5,000 lines of a large file; the download holds all of it.');
});

test('UTF-16 files of either byte order convert to the same bytes as their UTF-8 twin', async () => {
  await h.loadFile(session().page, h.fixture('samples', 'example.xcf'));
  const utf8 = await h.convert(session().page);
  const le = Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(example, 'utf16le')]);
  const be = Buffer.concat([Buffer.from([0xfe, 0xff]), Buffer.from(example, 'utf16le').swap16()]);
  for (const [name, bytes] of [['le.xcf', le], ['be.xcf', be]]) {
    await h.loadFile(session().page, h.writeTemp(name, bytes));
    const r = await h.convert(session().page);
    assert.ok(r.bytes && r.bytes.equals(utf8.bytes), name);
  }
});
