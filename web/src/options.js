// The option controls: the target format and its preset, the rules the
// window keeps between the choices, and what is enabled while a file is
// loaded or the worker is busy.
import {$, setText, summaryId, vocabulary} from './dom.js';
import {clearResult} from './views.js';

// The option groups by their element ids, in the engine's order.
export const GROUPS = Object.keys(vocabulary.groups);

const radios = (group) => Array.from($(group).querySelectorAll('input[type=radio]'));
const selected = (group) => {
  const r = radios(group).find((input) => input.checked);
  return r ? Number(r.value) : -1;
};

// Sets a group's selection as code does on the window: its handler runs
// when the selection changes.
function select(group, index) {
  if (selected(group) === index) return;
  radios(group)[index].checked = true;
  onGroupChange(group);
}

function setEnabled(id, on) { $(id).disabled = !on; }
const isEnabled = (id) => !$(id).disabled;

function setItemEnabled(group, index, on) {
  const input = radios(group)[index];
  input.disabled = !on;
  input.parentElement.classList.toggle('off', !on);
}

// The engine's rules for the choice in `group`: the items its chosen item
// closes in other groups are disabled, the others that any of its items
// could close are open.
function applyClosings(group) {
  const chosen = selected(group);
  const {items} = vocabulary.groups[group];
  const key = (c) => c.group + ' ' + c.item;
  const closed = new Set(items[chosen].closes.map(key));
  for (const item of items) {
    for (const c of item.closes) setItemEnabled(c.group, c.item, !closed.has(key(c)));
  }
}

// FrequencyResponseClick: the field adapter and the windscreen exclude each other.
function frequencyResponseClick() {
  const item = selected('FrequencyResponse');
  if (item < 0) return;
  setText(summaryId('fieldType'), vocabulary.groups.FrequencyResponse.items[item].summary);
  applyClosings('FrequencyResponse');
}

// ProtectorClick, also run by a change of PhantomPowerCorr.
function protectorClick() {
  const item = selected('Protector');
  if (item < 0) return;
  setText(summaryId('protector'), vocabulary.protectorChosen[item]);
  setEnabled('FrequencyResponse', true);
  applyClosings('Protector');
}

// MICinfoChange: flips PREFIX rather than following the check box, as the window does.
function micInfoChange() {
  setEnabled('PREFIX', !isEnabled('PREFIX'));
}

function onGroupChange(group) {
  if (group === 'FrequencyResponse') frequencyResponseClick();
  else if (group === 'Protector' || group === 'PhantomPowerCorr') protectorClick();
}

function setChecked(checked) {
  if ($('MICinfo').checked === checked) return;
  $('MICinfo').checked = checked;
  micInfoChange();
}

// DataFormatChange: the chosen format's preset.
function dataFormatChange() {
  clearResult();
  const name = $('DataFormat').value;
  setText(summaryId('formatName'), name);
  const preset = vocabulary.formats.find((f) => f.name === name);
  if (!preset) return;
  // What the engine's rules leave open for the format: a locking format
  // unchecks MICinfo (its handler runs), and PREFIX closes either way.
  const open = preset.open;
  if (!open.MICinfo) setChecked(false);
  setEnabled('MICinfo', open.MICinfo);
  for (const group of GROUPS) setEnabled(group, open[group]);
  setText(summaryId('headerLines'), preset.headerLines);
  setText(summaryId('delimiter'), vocabulary.groups.FieldDelimiter.items[preset.FieldDelimiter].summary);
  setText(summaryId('decimalSeparator'), vocabulary.groups.DecimalSep.items[preset.DecimalSep].caption);
  select('PhaseResponse', preset.PhaseResponse);
  select('FrequencyResponse', vocabulary.groups.FrequencyResponse.selected); // back to free field
  select('DecimalSep', preset.DecimalSep);
  select('FieldDelimiter', preset.FieldDelimiter);
}

// The controls a loaded, valid file opens: what accepting a destination
// opens on the window, PREFIX closed.
let ready = false;
let locked = false;

export const isReady = () => ready;

// A new file is on its way: nothing to convert until it is checked.
export function forgetReady() { ready = false; }

export function setReady(on) {
  ready = on;
  if (!on) setEnabled('DataFormat', false);
  if (on) {
    for (const id of ['DataFormat', 'MICinfo', ...GROUPS]) setEnabled(id, id !== 'PREFIX');
  }
  lockControls(locked);
}

// While the worker runs, nothing can be changed; the enabled states underneath stay.
export function lockControls(on) {
  locked = on;
  $('buDoLoadCopySave').disabled = locked || !ready;
  $('sourceFile').disabled = locked;
  document.querySelector('main').classList.toggle('locked', locked);
}

// The choices as item indices by group id, with the format's name and MICinfo.
export function options() {
  const o = {format: $('DataFormat').value, MICinfo: $('MICinfo').checked};
  for (const group of GROUPS) o[group] = selected(group);
  return o;
}

// The same choices as the engine reads them: the command line's words, one a line.
export function optionsText() {
  const o = options();
  const words = ['--format', o.format];
  for (const group of GROUPS) {
    const {option, items} = vocabulary.groups[group];
    words.push('--' + option, items[o[group]].word);
  }
  if (o.MICinfo) words.push('--micinfo');
  return words.join('\n');
}

export function wireOptions() {
  for (const group of GROUPS) {
    $(group).addEventListener('change', () => onGroupChange(group));
  }
  $('MICinfo').addEventListener('change', micInfoChange);
  $('DataFormat').addEventListener('change', dataFormatChange);
}
