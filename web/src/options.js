// The option controls: they show the window's behaviour (window.js), which
// runs the handlers of the format presets and the option interlocks, and
// forward the clicks to it; what is enabled while a file is loaded or the
// worker is busy is the page's own.
import {$, setText, vocabulary} from './dom.js';
import {clearResult} from './views.js';
import {behaviour} from './window.js';

// The option groups by their element ids, in the engine's order.
export const GROUPS = Object.keys(vocabulary.groups);

const radios = (group) => Array.from($(group).querySelectorAll('input[type=radio]'));
const selected = (group) => {
  const r = radios(group).find((input) => input.checked);
  return r ? Number(r.value) : -1;
};

function setEnabled(id, on) { $(id).disabled = !on; }

// The controls a loaded, valid file opens: what accepting a destination
// opens on the window, PREFIX closed.
let ready = false;
let locked = false;

// The option controls as the behaviour holds them (window.js), and the
// conversion's words it makes of them.
let shown = null;

function show(state) {
  shown = state;
  for (const group of GROUPS) {
    const g = state.groups[group];
    setEnabled(group, g.enabled);
    radios(group).forEach((input, i) => {
      input.checked = i === g.selected;
      input.disabled = !g.items[i];
      input.parentElement.classList.toggle('off', !g.items[i]);
    });
  }
  $('MICinfo').checked = state.MICinfo.checked;
  setEnabled('MICinfo', state.MICinfo.enabled);
  setEnabled('DataFormat', ready && state.DataFormat.enabled);
  for (const [id, text] of Object.entries(state.labels)) setText(id, text);
}

export const isReady = () => ready;

// A new file is on its way: nothing to convert until it is checked.
export function forgetReady() { ready = false; }

export function setReady(on) {
  ready = on;
  if (!on) setEnabled('DataFormat', false);
  if (on) show(behaviour.open());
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

// The same choices as the engine reads them: the command line's words, one a
// line, as the behaviour makes them of its controls (conversionArgs()).
export const conversionWords = () => shown.args;

// A click forwards to the behaviour, which runs the window's handler; what
// it makes of it is shown.
export function wireOptions() {
  for (const group of GROUPS) {
    $(group).addEventListener('change', () => show(behaviour.select(group, selected(group))));
  }
  $('MICinfo').addEventListener('change', () => show(behaviour.check('MICinfo', $('MICinfo').checked)));
  $('DataFormat').addEventListener('change', () => {
    clearResult();
    show(behaviour.format($('DataFormat').value));
  });
}
