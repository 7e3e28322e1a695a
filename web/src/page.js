// The page: the window's workflow on one page. The engine runs in a worker
// (see worker.js); the lists, item texts and presets come from the engine
// through the vocabulary built into the page.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const vocabulary = JSON.parse($('vocabulary').textContent);
  const GROUPS = ['FieldDelimiter', 'DecimalSep', 'PhaseResponse', 'PREFIX',
                  'FrequencyResponse', 'Protector', 'PhantomPowerCorr'];
  const FIELD_ADAPTER = 2; // the TRV60 item of FrequencyResponse
  const WINDSCREEN = 1;    // the GX-30 item of Protector
  const BUSY_AFTER_MS = 100;

  // --- The engine in its worker -------------------------------------------
  const workerUrl = URL.createObjectURL(new Blob([$('workerSource').textContent], {type: 'text/javascript'}));
  let worker = null;
  // For the last request of each type: the engine's time, and the worker's
  // for the whole request.
  const engineMs = {}, workerMs = {};
  let nextId = 1;
  const pending = new Map();

  let crashes = 0; // worker failures since its last answer

  function startWorker() {
    worker = new Worker(workerUrl);
    worker.onmessage = (event) => {
      const {id, reply} = event.data;
      crashes = 0;
      const done = pending.get(id);
      if (done) {
        engineMs[done.type] = reply.engineMs;
        workerMs[done.type] = reply.workerMs;
      }
      pending.delete(id);
      if (reply.fatal) restartWorker();
      if (done) done.resolve(reply);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      failAll(event.message || 'The converter stopped unexpectedly.');
    };
  }

  function restartWorker() {
    worker.terminate();
    startWorker();
    setReady(false);
  }

  function failAll(message) {
    for (const [, p] of pending) p.resolve({ok: false, error: {message, line: 0}});
    pending.clear();
    // A worker that cannot even start is not started over and over.
    if (++crashes <= 2) restartWorker();
    else showError({message: 'The converter cannot run in this browser: ' + message, line: 0});
  }

  // One request at a time: the controls are locked while it runs, and a
  // progress indicator shows when it takes longer than a moment.
  function request(type, payload, transfer, busyText) {
    const id = nextId++;
    setBusy(true, busyText);
    return new Promise((resolve) => {
      pending.set(id, {resolve, type});
      worker.postMessage(Object.assign({id, type}, payload), transfer || []);
    }).finally(() => setBusy(false));
  }

  let busyTimer = 0;
  let busyCount = 0;
  function setBusy(on, text) {
    busyCount += on ? 1 : -1;
    document.body.setAttribute('aria-busy', busyCount > 0 ? 'true' : 'false');
    lockControls(busyCount > 0);
    clearTimeout(busyTimer);
    if (busyCount > 0) {
      $('busyText').textContent = text || 'Working…';
      busyTimer = setTimeout(() => { $('busy').hidden = false; }, BUSY_AFTER_MS);
    } else {
      $('busy').hidden = true;
    }
  }

  // --- Controls -------------------------------------------------------------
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

  function setText(id, text) { $(id).textContent = text; }

  // FrequencyResponseClick: the field adapter and the windscreen exclude each other.
  function frequencyResponseClick() {
    const item = selected('FrequencyResponse');
    if (item < 0) return;
    setText('Label44', vocabulary.groups.FrequencyResponse.items[item].summary);
    setItemEnabled('Protector', WINDSCREEN, item !== FIELD_ADAPTER);
  }

  // ProtectorClick, also run by a change of PhantomPowerCorr.
  function protectorClick() {
    const item = selected('Protector');
    if (item < 0) return;
    setText('Label19', vocabulary.protectorChosen[item]);
    setEnabled('FrequencyResponse', true);
    setItemEnabled('FrequencyResponse', FIELD_ADAPTER, item !== WINDSCREEN);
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
    setText('Label7', name);
    const preset = vocabulary.formats.find((f) => f.name === name);
    if (!preset) return;
    setEnabled('FieldDelimiter', !preset.fixed);
    setEnabled('DecimalSep', !preset.fixed);
    if (preset.fixed) setChecked(false);
    setEnabled('MICinfo', !preset.fixed);
    setEnabled('PREFIX', false);
    setText('Label18', preset.headerLines);
    setText('Label45', vocabulary.groups.FieldDelimiter.items[preset.FieldDelimiter].summary);
    setText('Label47', vocabulary.groups.DecimalSep.items[preset.DecimalSep].caption);
    select('PhaseResponse', preset.PhaseResponse);
    select('FrequencyResponse', 0);
    select('DecimalSep', preset.DecimalSep);
    select('FieldDelimiter', preset.FieldDelimiter);
  }

  // The controls a loaded, valid file opens: what accepting a destination
  // opens on the window, PREFIX closed.
  let ready = false;
  function setReady(on) {
    ready = on;
    if (!on) setEnabled('DataFormat', false);
    if (on) {
      for (const id of ['DataFormat', 'FieldDelimiter', 'DecimalSep', 'PhaseResponse', 'MICinfo',
                        'FrequencyResponse', 'Protector', 'PhantomPowerCorr']) setEnabled(id, true);
      setEnabled('PREFIX', false);
    }
    lockControls(busyCount > 0);
  }

  // While the worker runs, nothing can be changed; the enabled states underneath stay.
  function lockControls(locked) {
    $('buDoLoadCopySave').disabled = locked || !ready;
    $('sourceFile').disabled = locked;
    document.querySelector('main').classList.toggle('locked', locked);
  }

  // --- Showing results ---------------------------------------------------------
  function showError(error) {
    const box = $('error');
    box.replaceChildren();
    // Parts separated by carriage returns show as lines; the text stays exact.
    error.message.split('\r').forEach((part, i) => {
      if (i) box.append('\r');
      const span = document.createElement('span');
      span.textContent = part;
      box.append(span);
    });
    box.hidden = false;
    const line = $('errorLine');
    line.textContent = error.line ? 'Line ' + error.line + ' of the file.' : '';
    line.hidden = !error.line;
  }

  function clearError() {
    $('error').replaceChildren();
    $('error').hidden = true;
    $('errorLine').hidden = true;
  }

  function showIdentification(ident) {
    if (!ident) return;
    for (const f of vocabulary.identification) setText(f.name, ident[f.name]);
  }

  // A text view holds the lines; the line break after the last one adds none.
  function showView(id, view) {
    $(id).value = view ? view.text.replace(/\r?\n$/, '') : '';
  }

  function updateViewNote(source, dest) {
    const cut = [source && source.cut && 'INFILE', dest && dest.cut && 'OUTFILE'].filter(Boolean);
    const view = (source && source.cut) ? source : dest;
    $('viewNote').textContent = cut.length
      ? cut.join(' and ') + ' show the first ' + view.lines.toLocaleString('en') +
        ' lines of a large file; the download holds all of it.' : '';
    $('viewNote').hidden = !cut.length;
  }

  // The result check's warnings: the file is written as the layout says,
  // the user is told what reading programs may trip on.
  function showWarnings(warnings) {
    const list = $('warnings');
    list.replaceChildren(...(warnings || []).map((text) => {
      const item = document.createElement('li');
      item.textContent = text;
      return item;
    }));
    list.hidden = !list.children.length;
  }

  let downloadUrl = null;
  function clearResult() {
    $('meDest').value = '';
    showWarnings([]);
    const a = $('download');
    a.hidden = true;
    a.removeAttribute('href');
    if (downloadUrl) URL.revokeObjectURL(downloadUrl);
    downloadUrl = null;
  }

  let sourceName = '';
  let sourceView = null; // the source view's text as the worker gave it
  // The converted file's name: the source's name without ".xcf", then ".txt".
  const destName = () => sourceName.replace(/\.xcf$/i, '') + '.txt';

  function offerDownload(bytes) {
    downloadUrl = URL.createObjectURL(new Blob([bytes], {type: 'text/plain;charset=utf-8'}));
    const a = $('download');
    a.href = downloadUrl;
    a.download = destName();
    a.textContent = 'Download ' + destName();
    a.hidden = false;
    a.click();
  }

  // Requests answered so far (for automation: wait for this to move on).
  let finished = 0;

  // --- Step 1: load -----------------------------------------------------------
  async function loadFile(file) {
    if (!file) return;
    try {
      await load(file);
    } finally {
      ++finished;
    }
  }

  async function load(file) {
    ready = false;
    $('meSource').value = '';
    clearResult();
    clearError();
    plot.clear();
    setText('Label65', 'unchecked');
    $('Label65').className = 'unchecked';
    sourceName = file.name;
    setText('laSource', file.name);
    let bytes;
    try {
      bytes = await file.arrayBuffer();
    } catch (e) {
      showError({message: 'Unable to open file "' + file.name + '": ' + (e.message || e), line: 0});
      setReady(false);
      return;
    }
    const info = await request('load', {bytes}, [bytes], 'Loading and checking ' + file.name + '…');
    sourceView = info.source;
    showView('meSource', sourceView);
    updateViewNote(sourceView, null);
    showIdentification(info.ident);
    if (!info.ok) {
      showError(info.error);
      setReady(false);
    } else if (!info.valid) {
      // The window's mismatch message; this file is not offered for conversion.
      showError({message: info.mismatch, line: 0});
      setReady(false);
    } else {
      setText('Label65', 'VALID');
      $('Label65').className = 'valid';
      setReady(true);
    }
  }

  // --- Step 3: convert --------------------------------------------------------
  function options() {
    const o = {format: $('DataFormat').value, MICinfo: $('MICinfo').checked};
    for (const group of GROUPS) o[group] = selected(group);
    return o;
  }

  async function convert() {
    if (!ready) return;
    try {
      await convertLoaded();
    } finally {
      ++finished;
    }
  }

  async function convertLoaded() {
    clearResult();
    clearError();
    const chosen = options();
    const r = await request('convert', {options: chosen}, [], 'Converting…');
    showIdentification(r.ident);
    if (r.summary) {
      for (const [label, text] of Object.entries(r.summary)) setText(label, text);
    }
    showView('meDest', r.dest);
    updateViewNote(sourceView, r.dest);
    if (!r.ok) {
      showError(r.error);
      plot.clear();
      return;
    }
    offerDownload(r.output);
    // The plot's values and the result check come from a second run.
    const rows = await request('rows', {options: chosen}, [], 'Drawing the response…');
    if (rows.ok) {
      showWarnings(rows.warnings);
      plot.show(new Float64Array(rows.rows3), r.summary);
    }
  }

  // --- The response plot ------------------------------------------------------
  const plot = (function () {
    let chart = null;
    let xs = [], file = [], converted = [];
    const box = $('plot');
    const fmt = (v) => Number(v.toPrecision(12)).toString();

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

    // Up to this many rows are drawn one by one (a 65,536-line file whole);
    // beyond it each stretch of rows is drawn by its lowest and highest.
    const MAX_POINTS = 65536;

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

    // rows: (frequency, file magnitude, converted magnitude) triples in row order.
    function show(rows, summary) {
      clear();
      const n = rows.length / 3;
      let order = [];
      for (let i = 0; i < n; ++i) if (rows[3 * i] > 0) order.push(i);
      const leftOut = n - order.length;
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
      let note = n === 0 ? 'The conversion wrote no data rows.'
        : leftOut === 1 ? '1 row at 0 Hz or below is left out of the picture (a logarithmic axis cannot show it); the file keeps it.'
        : leftOut > 1 ? leftOut + ' rows at 0 Hz or below are left out of the picture (a logarithmic axis cannot show them); the file keeps them.'
        : '';
      if (order.length < drawn)
        note += (note ? ' ' : '') + 'Of its ' + drawn + ' rows, ' + order.length + ' are drawn: the lowest and highest of each stretch.';
      $('plotNote').textContent = note;
      $('plotNote').hidden = !note;
      if (!xs.length) return;
      $('plotHint').hidden = true;
      box.hidden = false;
      const label = 'converted: ' + [summary.Label44, summary.Label19, summary.Label26].join(', ');
      chart = new uPlot(Object.assign(size(), {
        scales: {x: {time: false, distr: 3, log: 10}, y: {auto: true}},
        axes: [{label: 'Frequency (Hz)'}, {label: 'Magnitude (dB)'}],
        series: [{label: 'Hz'},
                 {label: 'file', stroke: '#8c959f', width: 1.5},
                 {label, stroke: '#0b5cad', width: 1.5}],
        legend: {live: false},
        cursor: {drag: {x: true, y: false}},
        hooks: {setCursor: [readout]},
      }), [xs, file, converted], box);
    }

    return {show, clear};
  })();

  // --- Wiring -----------------------------------------------------------------
  function buildControls() {
    for (const group of GROUPS) {
      $(group).addEventListener('change', () => onGroupChange(group));
    }
    $('MICinfo').addEventListener('change', micInfoChange);
    $('DataFormat').addEventListener('change', dataFormatChange);
    $('sourceFile').addEventListener('change', () => {
      const file = $('sourceFile').files[0];
      // Emptied, so that choosing the same file again (edited meanwhile) loads it again.
      $('sourceFile').value = '';
      loadFile(file);
    });
    $('buDoLoadCopySave').addEventListener('click', convert);

    // Dropping a file anywhere loads it.
    let depth = 0;
    const hasFiles = (e) => e.dataTransfer && Array.from(e.dataTransfer.types || []).includes('Files');
    document.addEventListener('dragenter', (e) => {
      if (!hasFiles(e)) return;
      e.preventDefault();
      depth++;
      $('dropZone').hidden = false;
    });
    document.addEventListener('dragover', (e) => {
      if (!hasFiles(e)) return;
      e.preventDefault();
      e.dataTransfer.dropEffect = 'copy';
    });
    document.addEventListener('dragleave', () => {
      if (--depth <= 0) { depth = 0; $('dropZone').hidden = true; }
    });
    document.addEventListener('drop', (e) => {
      e.preventDefault();
      depth = 0;
      $('dropZone').hidden = true;
      const f = e.dataTransfer && e.dataTransfer.files[0];
      if (f && busyCount === 0) loadFile(f);
    });
  }

  buildControls();
  try {
    startWorker();
  } catch (e) {
    showError({message: 'The converter cannot run in this browser: ' + (e.message || e), line: 0});
  }
  // For automation and the benchmark: the state of the last request.
  window.vorlantxcf = {options, get ready() { return ready; }, get finished() { return finished; },
                        get engineMs() { return Object.assign({}, engineMs); },
                        get workerMs() { return Object.assign({}, workerMs); }};
})();
