// The target-format presets and the option handlers, as the window applies them.
import {test} from 'node:test';
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

const session = h.sharedPage((s) => h.loadFile(s.page, h.fixture('samples', 'example.xcf')));

// The designed layouts: format, Label18, FieldDelimiter item and its name,
// DecimalSep item and its name, PhaseResponse item, fixed
const designed = [
  ['default/custom', '0', 1, 'TAB', 1, 'DOT', 1, false],
  ['Arta', '3', 3, 'DOUBLESPACE', 1, 'DOT', 1, true],
  ['frd-file', '0', 2, 'SPACE', 1, 'DOT', 2, true],
  ['RplusD', '2', 3, 'DOUBLESPACE', 1, 'DOT', 0, true],
  ['RT-capture', '1', 1, 'TAB', 1, 'DOT', 0, true],
  ['Smaart', '2', 1, 'TAB', 1, 'DOT', 1, true],
];

// The designed rows, then a row for each layout the page's vocabulary
// (kFormats, convert/formats.h) adds after them, from its preset there.
async function presets() {
  const {formats, groups} = await h.pageVocabulary(session().page);
  designed.forEach(([format], i) =>
    assert.equal(formats[i]?.name, format,
                 `kFormats (convert/formats.h) starts with the designed layouts; a new one goes after them`));
  return designed.concat(formats.slice(designed.length).map((f) => [
    f.name, f.headerLines, f.FieldDelimiter, groups.FieldDelimiter.items[f.FieldDelimiter].summary,
    f.DecimalSep, groups.DecimalSep.items[f.DecimalSep].caption, f.PhaseResponse, !f.open.FieldDelimiter]));
}

test('the page lists the layouts of its vocabulary, the designed ones first', async () => {
  const listed = await h.pageFormats(session().page);
  for (const [format] of await presets())
    assert.ok(listed.includes(format), `the page's list lacks the layout ${format}`);
  assert.deepEqual(listed, (await presets()).map(([format]) => format));
});

test('each format applies its preset, from any state', async () => {
  for (const [format, headerLines, delimiter, delimiterName, decimal, decimalName, phase, fixed] of await presets()) {
    // Leave every preset choice elsewhere first: default/custom opens the groups.
    await h.chooseFormat(session().page, 'default/custom');
    await h.choose(session().page, 'FieldDelimiter', 0);
    await h.choose(session().page, 'DecimalSep', 0);
    await h.choose(session().page, 'PhaseResponse', (phase + 1) % 3);
    await h.choose(session().page, 'FrequencyResponse', 1);
    await h.choose(session().page, 'Protector', 1);
    await h.setMicInfo(session().page, true);

    await h.chooseFormat(session().page, format);
    const c = await h.controls(session().page);
    const where = `after choosing ${format}`;
    assert.equal(c.Label7, format, where);
    assert.equal(c.Label18, headerLines, where);
    assert.equal(c.Label45, delimiterName, where);
    assert.equal(c.Label47, decimalName, where);
    assert.equal(c.FieldDelimiter.selected, delimiter, where);
    assert.equal(c.DecimalSep.selected, decimal, where);
    assert.equal(c.PhaseResponse.selected, phase, where);
    // Back to free field, which runs its handler.
    assert.equal(c.FrequencyResponse.selected, 0, where);
    assert.equal(c.Label44, 'freefield', where);
    // The windscreen choice is not the preset's.
    assert.equal(c.Protector.selected, 1, where);
    assert.equal(c.FieldDelimiter.enabled, !fixed, where);
    assert.equal(c.DecimalSep.enabled, !fixed, where);
    assert.equal(c.MICinfo.enabled, !fixed, where);
    assert.equal(c.MICinfo.checked, !fixed, where);
    assert.equal(c.PREFIX.enabled, false, where);
    for (const g of ['PhaseResponse', 'FrequencyResponse', 'Protector', 'PhantomPowerCorr'])
      assert.equal(c[g].enabled, true, `${where}: ${g}`);
    await h.choose(session().page, 'Protector', 0);
  }
});

test('a preset empties the converted view and withdraws the download', async () => {
  await h.chooseFormat(session().page, 'Arta');
  const r = await h.convert(session().page);
  assert.ok(r.bytes);
  await h.chooseFormat(session().page, 'Smaart');
  assert.deepEqual(await session().page.evaluate(() => [document.getElementById('meDest').value, document.getElementById('download').hidden]),
                   ['', true]);
});

test('the field adapter and the windscreen exclude each other', async () => {
  await h.chooseFormat(session().page, 'default/custom');
  await h.choose(session().page, 'Protector', 1);
  await h.choose(session().page, 'Protector', 0);
  // [group, item] chosen, then Label44, Label19, GX-30 enabled, TRV60 enabled
  const steps = [
    [['FrequencyResponse', 2], 'TRV60', 'none', false, true],
    [['FrequencyResponse', 1], 'diffusefield', 'none', true, true],
    [['Protector', 1], 'diffusefield', 'G-30', true, false],
    [['PhantomPowerCorr', 0], 'diffusefield', 'G-30', true, false],
    [['FrequencyResponse', 0], 'freefield', 'G-30', true, false],
    [['Protector', 0], 'freefield', 'none', true, true],
  ];
  for (const [[group, item], label44, label19, gx30, trv60] of steps) {
    await h.choose(session().page, group, item);
    const c = await h.controls(session().page);
    const where = `after ${group} ${item}`;
    assert.deepEqual([c.Label44, c.Label19, c.Protector.items[1], c.FrequencyResponse.items[2]],
                     [label44, label19, gx30, trv60], where);
  }
  // A disabled item cannot be chosen.
  await h.choose(session().page, 'FrequencyResponse', 2);
  await h.choose(session().page, 'Protector', 1);
  assert.equal((await h.controls(session().page)).Protector.selected, 0);
  await h.choose(session().page, 'FrequencyResponse', 0);
});

test('MICinfo flips PREFIX open and closed, as the window does', async () => {
  await h.chooseFormat(session().page, 'default/custom');
  await h.setMicInfo(session().page, false);
  const prefix = async () => (await h.controls(session().page)).PREFIX.enabled;
  assert.equal(await prefix(), false);
  await h.setMicInfo(session().page, true);
  assert.equal(await prefix(), true);
  await h.setMicInfo(session().page, false);
  assert.equal(await prefix(), false);
  // Loading a file again closes PREFIX while MICinfo stays checked; the
  // next unchecking then opens it.
  await h.setMicInfo(session().page, true);
  await h.loadFile(session().page, h.fixture('samples', 'example.xcf'));
  assert.deepEqual([(await h.controls(session().page)).MICinfo.checked, await prefix()], [true, false]);
  await h.setMicInfo(session().page, false);
  assert.equal(await prefix(), true);
});
