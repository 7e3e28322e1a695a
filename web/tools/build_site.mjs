// Builds the web page: one self-contained index.html with the engine (wasm
// inside its script), the worker, the chart library and the page's own
// script (its modules joined into one) and style, and the user guide. The lists, item texts and captions are asked of the
// engine itself, so the page paints complete before any script runs.
//
//   node build_site.mjs --engine engine.js --modules node_modules --version 0.98 --out site
import fs from 'node:fs';
import path from 'node:path';
import {createRequire} from 'node:module';
import {fileURLToPath} from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const src = path.join(here, '..', 'src');

function args() {
  const a = {};
  const argv = process.argv.slice(2);
  for (let i = 0; i < argv.length; i += 2) a[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const k of ['engine', 'modules', 'version', 'out']) {
    if (!a[k]) throw new Error('missing --' + k);
  }
  return a;
}

const escapeHtml = (s) => String(s).replace(/[&<>"]/g, (c) => ({'&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;'}[c]));

// Text placed inside a <script> element must not end it early.
function scriptText(text, what) {
  if (/<\/script|<!--/i.test(text)) throw new Error(what + ' contains "</script" or "<!--"');
  return text;
}

// The page is shipped on its own, so it carries the licence and the notices
// of what it bundles (uPlot) in a comment right after its doctype.
function withNotices(page) {
  const root = path.join(here, '..', '..');
  const text = ['LICENSE', 'NOTICES.md'].map((f) => fs.readFileSync(path.join(root, f), 'utf8').trim()).join('\n\n');
  if (text.includes('--')) throw new Error('LICENSE or NOTICES.md contains "--", which ends an HTML comment');
  const doctype = /^<!doctype html>\n/i;
  if (!doctype.test(page)) throw new Error('the page does not start with <!doctype html>');
  return page.replace(doctype, (d) => d + '<!--\n' + text + '\n-->\n');
}

async function vocabularyOf(enginePath) {
  const createEngine = createRequire(import.meta.url)(path.resolve(enginePath));
  const M = await createEngine();
  const ptr = M._vx_vocabulary();
  const reply = JSON.parse(new TextDecoder().decode(M.HEAPU8.subarray(ptr, M.HEAPU8.indexOf(0, ptr))));
  if (!reply.ok) throw new Error('the engine gave no vocabulary: ' + JSON.stringify(reply.error));
  return reply;
}

// The page's modules (web/src/*.js but the worker) joined into one classic
// script, each in its own scope: a page opened from file:// cannot load
// modules. Only what the modules use is understood: `import {a, b as c}
// from './x.js';` and `export` before a function, class or const; anything
// else that imports or exports stops the build.
function bundle(entry) {
  const done = new Map(); // module file -> its variable, in the order they run
  const chunks = [];
  const visit = (file, from) => {
    if (done.has(file)) {
      if (done.get(file) === null) throw new Error(`modules import each other: ${from} and ${file}`);
      return done.get(file);
    }
    done.set(file, null);
    const exported = [];
    let body = fs.readFileSync(path.join(src, file), 'utf8');
    body = body.replace(/^import\s*\{([^}]*)\}\s*from\s*'\.\/([\w-]+\.js)';$/gm, (whole, names, dep) => {
      const bindings = names.split(',').map((n) => n.trim()).filter(Boolean)
        .map((n) => n.replace(/^([\w$]+)\s+as\s+([\w$]+)$/, '$1: $2'));
      return `const {${bindings.join(', ')}} = ${visit(dep, file)};`;
    });
    body = body.replace(/^export\s+((?:async\s+)?function\*?|class|const)\s+([\w$]+)/gm, (whole, kind, name) => {
      exported.push(name);
      return `${kind} ${name}`;
    });
    const stray = body.match(/^\s*(import|export)\b.*$/m);
    if (stray) throw new Error(`${file}: cannot bundle "${stray[0].trim()}"`);
    const name = 'module_' + file.replace(/\W/g, '_');
    chunks.push(`// --- ${file}\nconst ${name} = (function () {\n${body}\nreturn {${exported.join(', ')}};\n})();\n`);
    done.set(file, name);
    return name;
  };
  visit(entry, 'the build');
  return `(function () {\n'use strict';\n${chunks.join('\n')}})();\n`;
}

// One of the window's group boxes of identification values (by its name),
// as the engine lists them.
function identGroup(vocabulary, name, placed) {
  const box = vocabulary.identificationGroups.find((g) => g.name === name);
  if (!box) throw new Error('the engine has no identification group ' + name);
  if (placed.has(name)) throw new Error('identification group ' + name + ' placed twice');
  placed.add(name);
  const rows = box.values.map((value) => {
    const f = vocabulary.identification.find((x) => x.name === value);
    if (!f) throw new Error('the engine has no identification value ' + value);
    const unit = f.unit ? ` <span class="unit">${escapeHtml(f.unit)}</span>` : '';
    return `<div><dt id="cap-${value}">${escapeHtml(f.caption)}</dt>` +
           `<dd><span id="${value}" aria-labelledby="cap-${value} ${value}">_</span>${unit}</dd></div>`;
  });
  return `<section class="box" aria-labelledby="${name}">\n  <h2 id="${name}">${escapeHtml(box.caption)}</h2>\n` +
         `  <dl class="values">${rows.join('')}</dl>\n</section>`;
}

// The user guide, the window's help page (html/index.html) with the version
// in its footer, in a frame of its own so that its style and ids stay apart
// from the page's.
function guide(version) {
  const text = fs.readFileSync(path.join(here, '..', '..', 'html', 'index.html'), 'utf8');
  const footer = /<span id="version">[^<]*<\/span>/;
  if (!footer.test(text)) throw new Error('html/index.html has no <span id="version"> in its footer');
  // In the frame a link to "#part" would load the page itself there.
  if (/href="#/.test(text)) throw new Error('html/index.html links to a part of itself, which its frame cannot follow');
  const page = text.replace(footer, `<span id="version">${escapeHtml(version)}</span>`);
  return `<iframe id="guideFrame" title="VorlantXCF guide" srcdoc="${escapeHtml(page)}"></iframe>`;
}

function formats(vocabulary) {
  const options = vocabulary.formats.map((f) =>
    `<option value="${escapeHtml(f.name)}"${f.name === vocabulary.defaultFormat ? ' selected' : ''}>${escapeHtml(f.name)}</option>`);
  return `<select id="DataFormat" disabled>${options.join('')}</select>`;
}

// The format summary's captions and value labels, as the engine lists them.
function summary(vocabulary) {
  const rows = vocabulary.summary.map((s) =>
    `<div><dt>${escapeHtml(s.caption)}</dt><dd id="${s.id}">_</dd></div>`);
  return `<dl class="summary">\n    ${rows.join('\n    ')}\n  </dl>`;
}

function group(vocabulary, id, caption, cls) {
  const g = vocabulary.groups[id];
  if (!g) throw new Error('the engine has no option group ' + id);
  const items = g.items.map((item, i) =>
    `<label><input type="radio" name="${id}" value="${i}"${i === g.selected ? ' checked' : ''}> <span>${escapeHtml(item.caption)}</span></label>`);
  return `<fieldset id="${id}"${cls ? ` class="${cls}"` : ''} disabled><legend>${escapeHtml(caption)}</legend>${items.join('')}</fieldset>`;
}

async function main() {
  const a = args();
  const vocabulary = await vocabularyOf(a.engine);
  const placed = new Set();

  const read = (file) => fs.readFileSync(file, 'utf8');
  const uplot = path.join(a.modules, 'uplot', 'dist');
  const parts = {
    VERSION: escapeHtml(a.version),
    UPLOT_CSS: read(path.join(uplot, 'uPlot.min.css')),
    PAGE_CSS: read(path.join(src, 'page.css')),
    FORMATS: formats(vocabulary),
    SUMMARY: summary(vocabulary),
    PLOT_HINT: escapeHtml(vocabulary.plot.hint),
    VOCABULARY: JSON.stringify(vocabulary).replace(/</g, '\\u003c'),
    ENGINE: scriptText(read(a.engine), 'the engine'),
    WORKER: scriptText(read(path.join(src, 'worker.js')), 'the worker'),
    UPLOT_JS: scriptText(read(path.join(uplot, 'uPlot.iife.min.js')), 'uPlot'),
    PAGE_JS: scriptText(bundle('main.js'), 'the page\'s script'),
    GUIDE: guide(a.version),
  };
  const html = withNotices(read(path.join(src, 'index.html'))).replace(/\{\{([A-Z_]+)(?::([^}]*))?\}\}/g, (whole, key, rest) => {
    if (key === 'IDENT') return identGroup(vocabulary, rest, placed);
    if (key === 'GROUP') {
      const [id, caption, cls] = rest.split(':');
      placed.add(id);
      return group(vocabulary, id, caption, cls);
    }
    if (!(key in parts)) throw new Error('unknown placeholder ' + whole);
    return parts[key];
  });
  const missing = [...vocabulary.identificationGroups.map((g) => g.name), ...Object.keys(vocabulary.groups)]
    .filter((name) => !placed.has(name));
  if (missing.length) {
    throw new Error('not placed on the page: ' + missing.join(', ') +
                    ' (add its {{IDENT:...}} or {{GROUP:...}} to web/src/index.html)');
  }
  fs.mkdirSync(a.out, {recursive: true});
  fs.writeFileSync(path.join(a.out, 'index.html'), html);
  console.log(`${path.join(a.out, "index.html")}: ${Buffer.byteLength(html)} bytes`);
}

main().catch((e) => {
  console.error('build_site: ' + e.message);
  process.exit(1);
});
