// Step 1: reading a file the user chose or dropped, checking it in the
// worker and showing its values and verdict.
import {$, setText} from './dom.js';
import {isBusy, request} from './engine.js';
import {forgetReady, setReady} from './options.js';
import {plot} from './plot.js';
import {clearError, clearResult, showError, showIdentification, showView, updateViewNote} from './views.js';

let sourceName = '';
let sourceView = null; // the source view's text as the worker gave it

// The loaded file's name and its source view.
export const loadedSource = () => ({name: sourceName, view: sourceView});

export async function load(file) {
  forgetReady();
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
    // The window's mismatch message, then (the page goes on, unlike the
    // window) that this file is not offered for conversion and what to do.
    const advice = info.advice.charAt(0).toUpperCase() + info.advice.slice(1) + '.';
    showError({message: info.mismatch, line: 0, note: advice});
    setReady(false);
  } else {
    setText('Label65', 'VALID');
    $('Label65').className = 'valid';
    setReady(true);
  }
}

// The file input and dropping a file anywhere on the page both hand the
// file to `loadFile`.
export function wireLoading(loadFile) {
  $('sourceFile').addEventListener('change', () => {
    const file = $('sourceFile').files[0];
    // Emptied, so that choosing the same file again (edited meanwhile) loads it again.
    $('sourceFile').value = '';
    loadFile(file);
  });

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
    if (f && !isBusy()) loadFile(f);
  });
}
