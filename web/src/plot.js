// The response plot: the file's and the converted magnitude over frequency,
// on a logarithmic axis, with a keyboard-driven readout of the tracked row.
import {$, setText, vocabulary} from './dom.js';

let chart = null;
let xs = [], file = [], converted = [];
const box = $('plot');
const fmt = (v) => Number(v.toPrecision(12)).toString();

// Up to this many rows are drawn one by one (a 65,536-line file whole);
// beyond it each stretch of rows is drawn by its lowest and highest.
const MAX_POINTS = 65536;

function readout(u) {
  const i = u.cursor.idx;
  if (i == null || i < 0 || i >= xs.length) return;
  setText('readout', fmt(xs[i]) + ' Hz   file ' + fmt(file[i]) + ' dB   converted ' + fmt(converted[i]) + ' dB');
}

function moveTo(i) {
  if (!chart || !xs.length) return;
  i = Math.max(0, Math.min(xs.length - 1, i));
  chart.setCursor({left: chart.valToPos(xs[i], 'x'), top: chart.valToPos(converted[i], 'y')});
}

box.addEventListener('keydown', (e) => {
  if (!chart || !xs.length) return;
  const i = chart.cursor.idx == null ? 0 : chart.cursor.idx;
  const page = Math.max(1, Math.round(xs.length / 20));
  const to = {ArrowLeft: i - 1, ArrowRight: i + 1, ArrowDown: i - 1, ArrowUp: i + 1,
              PageDown: i - page, PageUp: i + page, Home: 0, End: xs.length - 1}[e.key];
  if (to === undefined) return;
  e.preventDefault();
  moveTo(to);
});
box.addEventListener('focus', () => { if (chart && chart.cursor.idx == null) moveTo(0); });

new ResizeObserver(() => {
  if (chart) chart.setSize(size());
}).observe(box);

function size() {
  const width = Math.max(240, box.clientWidth);
  return {width, height: Math.round(Math.min(360, Math.max(220, width * 0.45)))};
}

function clear() {
  if (chart) chart.destroy();
  chart = null;
  xs = file = converted = [];
  box.hidden = true;
  $('plotHint').hidden = false;
  setText('readout', '');
  $('plotNote').hidden = true;
}

function thin(order, rows) {
  if (order.length <= MAX_POINTS) return order;
  const stretch = Math.ceil(order.length / (MAX_POINTS / 2));
  const kept = [];
  for (let start = 0; start < order.length; start += stretch) {
    let lo = start, hi = start;
    const end = Math.min(order.length, start + stretch);
    for (let k = start + 1; k < end; ++k) {
      const v = rows[3 * order[k] + 2];
      if (v < rows[3 * order[lo] + 2]) lo = k;
      if (v > rows[3 * order[hi] + 2]) hi = k;
    }
    kept.push(order[Math.min(lo, hi)]);
    if (hi !== lo) kept.push(order[Math.max(lo, hi)]);
  }
  return kept;
}

// rows: (frequency, file magnitude, converted magnitude) triples in row order;
// drawn: the legend and note the engine gives them, as the windows show them.
function show(rows, drawnAs) {
  clear();
  const n = rows.length / 3;
  let order = [];
  for (let i = 0; i < n; ++i) if (rows[3 * i] > 0) order.push(i);
  // The axis runs left to right; rows out of order are drawn in frequency order.
  for (let k = 1; k < order.length; ++k) {
    if (rows[3 * order[k]] < rows[3 * order[k - 1]]) {
      order.sort((a, b) => rows[3 * a] - rows[3 * b]);
      break;
    }
  }
  const drawn = order.length;
  order = thin(order, rows);
  xs = order.map((i) => rows[3 * i]);
  file = order.map((i) => rows[3 * i + 1]);
  converted = order.map((i) => rows[3 * i + 2]);
  let note = drawnAs.note;
  if (order.length < drawn)
    note += (note ? ' ' : '') + 'Of its ' + drawn + ' rows, ' + order.length + ' are drawn: the lowest and highest of each stretch.';
  $('plotNote').textContent = note;
  $('plotNote').hidden = !note;
  if (!xs.length) return;
  $('plotHint').hidden = true;
  box.hidden = false;
  const look = vocabulary.plot;
  chart = new uPlot(Object.assign(size(), {
    scales: {x: {time: false, distr: 3, log: 10}, y: {auto: true}},
    axes: [{label: look.frequencyAxis}, {label: look.magnitudeAxis}],
    series: [{label: look.frequencyAxis},
             {label: look.fileCurve, stroke: look.fileColour, width: 1.5},
             {label: drawnAs.legend, stroke: look.convertedColour, width: 1.5}],
    legend: {live: false},
    cursor: {drag: {x: true, y: false}},
    hooks: {setCursor: [readout]},
  }), [xs, file, converted], box);
}

export const plot = {show, clear};
