// Showing what the engine answered: the failure, the identification values,
// the text views, the result check's warnings and the download.
import {$, setText, vocabulary} from './dom.js';

export function showError(error) {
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
  // Under the message: the line at fault, or a note on what to do.
  line.textContent = error.line ? 'Line ' + error.line + ' of the file.' : (error.note || '');
  line.hidden = !line.textContent;
}

export function clearError() {
  $('error').replaceChildren();
  $('error').hidden = true;
  $('errorLine').hidden = true;
}

export function showIdentification(ident) {
  if (!ident) return;
  for (const f of vocabulary.identification) setText(f.name, ident[f.name]);
  setText('sensitivity', ident.sensitivity || '');
}

// A text view holds the lines; the line break after the last one adds none.
export function showView(id, view) {
  $(id).value = view ? view.text.replace(/\r?\n$/, '') : '';
}

export function updateViewNote(source, dest) {
  const cut = [source && source.cut && 'INFILE', dest && dest.cut && 'OUTFILE'].filter(Boolean);
  const view = (source && source.cut) ? source : dest;
  $('viewNote').textContent = cut.length
    ? cut.join(' and ') + ' show the first ' + view.lines.toLocaleString('en') +
      ' lines of a large file; the download holds all of it.' : '';
  $('viewNote').hidden = !cut.length;
}

// The result check's warnings: the file is written as the layout says,
// the user is told what reading programs may trip on.
export function showWarnings(warnings) {
  const list = $('warnings');
  list.replaceChildren(...(warnings || []).map((text) => {
    const item = document.createElement('li');
    item.textContent = text;
    return item;
  }));
  list.hidden = !list.children.length;
}

let downloadUrl = null;

export function clearResult() {
  $('meDest').value = '';
  showWarnings([]);
  const a = $('download');
  a.hidden = true;
  a.removeAttribute('href');
  if (downloadUrl) URL.revokeObjectURL(downloadUrl);
  downloadUrl = null;
}

// Offers the converted bytes as the file `name` and starts saving it.
export function offerDownload(bytes, name) {
  downloadUrl = URL.createObjectURL(new Blob([bytes], {type: 'text/plain;charset=utf-8'}));
  const a = $('download');
  a.href = downloadUrl;
  a.download = name;
  a.textContent = 'Download ' + name;
  a.hidden = false;
  a.click();
}
