// The page: one form per generator, built from the engine's descriptions
// (quillon.forms()), run by the engine (quillon.generate()), played beside
// the form by quillon-player.js. No framework; the module is quillon.js.
(function () {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const page = {
    quillon: null,
    forms: [],
    transitions: [],
    current: null,     // the shown generator's built form
    built: new Map(),  // name -> built form, kept while the page lives
    files: new Map(),  // file name -> a file picked from the disk
    lastHtml: '',
    liveCount: 0,      // pages sent to the live view
    liveShown: 0,      // the count of the last one the live view reported loaded
  };
  let uniqueId = 0;

  function el(tag, attributes, children) {
    const node = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes || {})) {
      if (name === 'text') node.textContent = value;
      else if (name === 'className') node.className = value;
      else if (value !== undefined && value !== null && value !== false) node.setAttribute(name, value === true ? '' : value);
    }
    for (const child of children || []) node.append(child);
    return node;
  }

  function newId(hint) {
    uniqueId += 1;
    return 'q' + uniqueId + '-' + String(hint).replace(/[^A-Za-z0-9_-]/g, '_');
  }

  // "Image (*.gif)|*.gif|..." as the extensions an <input type=file> accepts.
  function acceptOf(filter) {
    const parts = (filter || '').split('|');
    const kinds = new Set();
    for (let i = 1; i < parts.length; i += 2) {
      for (const p of parts[i].split(';')) {
        const m = /^\*(\.[A-Za-z0-9]+)$/.exec(p.trim());
        if (m) kinds.add(m[1].toLowerCase());
      }
    }
    return [...kinds].join(',');
  }

  // A file from the disk: written by its name, shown in the live view.
  function remember(file) {
    if (!page.files.has(file.name)) page.files.set(file.name, file);
    return file.name;
  }

  function browseButton(label, filter, multiple, onFiles, onRawFiles) {
    const input = el('input', { type: 'file', accept: acceptOf(filter) || undefined, multiple: multiple, className: 'hidden', tabindex: '-1', 'aria-hidden': 'true' });
    const button = el('button', { type: 'button', text: multiple ? 'Add images…' : 'Browse…', 'aria-label': (multiple ? 'Add images to ' : 'Browse for ') + label });
    button.addEventListener('click', () => input.click());
    input.addEventListener('change', () => {
      if (onRawFiles) onRawFiles([...input.files]);
      else onFiles([...input.files].map(remember));
      input.value = '';
    });
    return [button, input];
  }

  function hexToTriple(hex) {
    const n = parseInt(hex.slice(1), 16);
    return [(n >> 16) & 255, (n >> 8) & 255, n & 255].join(',');
  }

  function tripleToHex(text) {
    const m = /(\d{1,3}),(\d{1,3}),(\d{1,3})\s*$/.exec(text || '');
    if (!m) return '#000000';
    return '#' + m.slice(1).map((v) => Math.min(255, Number(v)).toString(16).padStart(2, '0')).join('');
  }

  // "(3)" for "3-Northeast corner" or "3"; nothing for any other text.
  function directionSuffix(text) {
    const m = /^([1-8r])(-|$)/.exec(text || '');
    return m ? '(' + m[1] + ')' : '';
  }

  function transitionCode(name, direction) {
    let suffix = directionSuffix(direction);
    if (!suffix && !(name === '' || name === 'overwrite' || name === 'shutter')) suffix = '(r)';
    return name + suffix;
  }

  // One control of a description: its node and how to read it.
  function buildControl(c, hint, changed) {
    const id = newId(hint + '-' + c.key);
    const caption = el('label', { for: id, text: c.label });
    const field = el('div', { className: 'field', 'data-key': c.key });
    const widget = { c, node: field, caption, focusable: null, get: () => undefined, reset: () => {} };
    const fire = () => changed(widget);

    switch (c.kind) {
      case 'line':
      case 'number':
      case 'file': {
        const input = el('input', { type: 'text', id, value: c.start, 'data-key': c.key, inputmode: c.kind === 'number' ? 'decimal' : undefined });
        input.addEventListener('input', fire);
        widget.focusable = input;
        widget.get = () => input.value;
        widget.set = (v) => { input.value = v; };
        if (c.kind === 'line' || c.kind === 'number') {
          field.append(caption, input);
        } else {
          const [button, picker] = browseButton(c.label, c.filter, false, (names) => { input.value = names[0]; fire(); });
          field.append(caption, el('div', { className: 'inline' }, [input, button, picker]));
        }
        break;
      }
      case 'multiline': {
        const area = el('textarea', { id, 'data-key': c.key });
        area.value = c.start;
        area.addEventListener('input', fire);
        widget.focusable = area;
        widget.get = () => area.value;
        widget.set = (v) => { area.value = v; };
        field.append(caption, area);
        break;
      }
      case 'list':
      case 'colour': {
        let input;
        if (c.kind === 'list' && !c.editable) {
          input = el('select', { id, 'data-key': c.key }, ['', ...c.entries].map((e) => el('option', { value: e, text: e })));
          input.value = c.start;
          input.addEventListener('change', fire);
        } else {
          const listId = id + '-entries';
          input = el('input', { type: 'text', id, value: c.start, list: c.entries.length ? listId : undefined, 'data-key': c.key });
          input.addEventListener('input', fire);
          field.append(el('datalist', { id: listId }, c.entries.map((e) => el('option', { value: e }))));
        }
        widget.focusable = input;
        widget.get = () => input.value;
        widget.set = (v) => { input.value = v; };
        if (c.kind === 'colour') {
          const picker = el('input', { type: 'color', value: tripleToHex(c.start), 'aria-label': 'Pick a colour for ' + c.label, 'data-picks': c.key });
          picker.addEventListener('input', () => { input.value = hexToTriple(picker.value); fire(); });
          input.addEventListener('input', () => { picker.value = tripleToHex(input.value); });
          field.append(caption, el('div', { className: 'inline' }, [input, picker]));
        } else {
          field.append(caption, input);
        }
        break;
      }
      case 'check': {
        const box = el('input', { type: 'checkbox', id, 'data-key': c.key });
        box.checked = c.start === 'true';
        box.addEventListener('change', fire);
        widget.focusable = box;
        widget.get = () => box.checked;
        widget.set = (v) => { box.checked = !!v; };
        field.append(el('div', { className: 'inline' }, [box, caption]));
        break;
      }
      case 'radio': {
        const group = el('fieldset', { role: 'radiogroup', 'data-key': c.key }, [el('legend', { text: c.label })]);
        const name = id;
        const radios = c.entries.map((value, i) => {
          const rid = id + '-' + i;
          const radio = el('input', { type: 'radio', name, id: rid, value, 'data-key': c.key });
          radio.checked = value === c.start;
          radio.addEventListener('change', fire);
          group.append(el('div', { className: 'inline' }, [radio, el('label', { for: rid, text: c.entryLabels[i] })]));
          return radio;
        });
        widget.caption = group.querySelector('legend');
        widget.focusable = radios[0];
        widget.get = () => (radios.find((r) => r.checked) || { value: '' }).value;
        widget.set = (v) => radios.forEach((r) => { r.checked = r.value === v; });
        field.append(group);
        break;
      }
      case 'slider': {
        const range = el('input', { type: 'range', id, min: c.min, max: c.max, value: c.start || c.min, 'data-key': c.key });
        const shown = el('output', { for: id, text: range.value });
        range.addEventListener('input', () => { shown.textContent = range.value; fire(); });
        widget.focusable = range;
        widget.get = () => Number(range.value);
        widget.set = (v) => { range.value = v; shown.textContent = range.value; };
        widget.range = (min, max, start) => { range.min = min; range.max = max; widget.set(start); };
        field.append(caption, el('div', { className: 'inline' }, [range, shown]));
        break;
      }
      case 'transition':
        buildTransition(widget, id, fire);
        break;
      case 'subform':
        buildSubForm(widget, id, hint, fire);
        break;
      case 'rows':
      case 'names':
        buildRows(widget, id, hint, fire);
        break;
      case 'project':
        buildProject(widget, id, changed);
        break;
      default:
        field.append(caption, el('p', { text: '(not offered here)' }));
    }
    return widget;
  }

  // The frame properties' transition: a name from the table, a direction
  // from the name's own list, the table's captions and description.
  function buildTransition(widget, id, fire) {
    const names = el('select', { id, 'data-key': widget.c.key, 'data-part': 'name' },
      ['', ...page.transitions.map((t) => t.name)].map((n) => el('option', { value: n, text: n })));
    const dirId = id + '-direction';
    const direction = el('select', { id: dirId, 'data-key': widget.c.key, 'data-part': 'direction', disabled: true });
    const dirLabel = el('label', { for: dirId, text: 'Direction:' });
    const about = el('p', { className: 'description', 'aria-live': 'polite' });
    const chosen = () => {
      const t = page.transitions.find((x) => x.name === names.value);
      about.textContent = t ? t.description : '';
      dirLabel.textContent = t ? t.directionLabel : 'Direction:';
      if (t && t.box === 'fill') direction.replaceChildren(...['', ...t.directions].map((d) => el('option', { value: d, text: d })));
      if (t && t.box === 'clear') direction.replaceChildren();
      direction.disabled = !(t && t.directionEnabled);
    };
    // A code opened from a project stays as it was stored until the
    // transition or its direction is changed, as the dialog keeps the row
    // until its OK.
    let stored = null;
    names.addEventListener('change', () => { stored = null; chosen(); fire(); });
    direction.addEventListener('change', () => { stored = null; fire(); });
    widget.focusable = names;
    widget.get = () => (stored !== null ? stored : transitionCode(names.value, direction.disabled ? '' : direction.value));
    // A stored code as the dialog opens on it: its name, and the direction
    // its last three characters hold. A name the table lacks is kept as typed.
    widget.set = (code) => {
      const withDirection = code.length >= 3 && code.endsWith(')');
      const name = withDirection ? code.slice(0, -3) : code;
      if (![...names.options].some((o) => o.value === name)) names.append(el('option', { value: name, text: name }));
      names.value = name;
      chosen();
      const letter = withDirection ? code.charAt(code.length - 2) : '';
      const entry = [...direction.options].find((o) => letter && o.value.charAt(0) === letter);
      if (letter && !entry) direction.append(el('option', { value: letter, text: letter }));
      direction.value = entry ? entry.value : letter;
      stored = code;
    };
    widget.node.append(el('div', { className: 'inline' }, [
      el('div', {}, [widget.caption, names]), el('div', {}, [dirLabel, direction])]), about);
  }

  // The editor's File menu: a project opened from the disk fills the form
  // (the background stays, as a project does not keep it); Save writes the
  // form as a project file, both through the engine's reader and writer.
  function buildProject(widget, id, changed) {
    const status = el('span', { className: 'state', role: 'status' });
    const openFile = (file) => file.arrayBuffer().then((buffer) => {
      const answer = page.quillon.openProject(new Uint8Array(buffer), file.name);
      $('messages').replaceChildren();
      if (answer.error) {
        say('message', answer.error);
        return;
      }
      for (const [key, value] of Object.entries(answer.settings)) {
        const w = page.current.byKey.get(key);
        if (w && w.set) w.set(value);
      }
      status.textContent = 'Opened ' + file.name + '.';
      changed(widget);
    });
    const [open, picker] = browseButton(widget.c.label, widget.c.filter, false, null, (files) => openFile(files[0]));
    open.textContent = 'Open project…';
    open.setAttribute('aria-label', 'Open a project file');
    open.id = id;
    const saveButton = el('button', { type: 'button', text: 'Save project…', 'data-action': 'save-project' });
    saveButton.addEventListener('click', () => {
      const answer = page.quillon.saveProject(settingsOf(page.current));
      $('messages').replaceChildren();
      if (answer.error) {
        say('message', answer.error);
        return;
      }
      page.savedProject = answer.project;
      save('animation.qla', answer.project, 'application/octet-stream');
      status.textContent = 'Saved.';
    });
    widget.caption = el('span');
    widget.focusable = open;
    widget.get = () => undefined;
    widget.node.append(el('div', { className: 'inline' }, [open, saveButton, status, picker]));
  }

  // A dialog of its own (the button's properties): its fields count once
  // confirmed with OK, as the window keeps them.
  function buildSubForm(widget, id, hint, fire) {
    const c = widget.c;
    let confirmed = null;
    const open = el('button', { type: 'button', id, text: c.label + '…', 'aria-expanded': 'false', 'data-key': c.key });
    const status = el('span', { className: 'state', role: 'status', text: 'Not set yet.' });
    const parts = c.fields.map((f) => buildControl(f, hint + '-' + c.key, () => {}));
    const ok = el('button', { type: 'button', text: 'OK', 'data-action': 'ok' });
    const cancel = el('button', { type: 'button', text: 'Cancel', 'data-action': 'cancel' });
    const box = el('fieldset', { className: 'hidden' }, [el('legend', { text: c.label }), ...groupNodes(parts), el('div', { className: 'buttons' }, [ok, cancel])]);
    const close = () => { box.classList.add('hidden'); open.setAttribute('aria-expanded', 'false'); open.focus(); };
    open.addEventListener('click', () => {
      box.classList.remove('hidden');
      open.setAttribute('aria-expanded', 'true');
      if (parts[0] && parts[0].focusable) parts[0].focusable.focus();
    });
    ok.addEventListener('click', () => {
      confirmed = {};
      for (const p of parts) confirmed[p.c.key] = p.get();
      status.textContent = 'Set.';
      close();
      fire();
    });
    cancel.addEventListener('click', () => {
      for (const p of parts) if (p.set) p.set(confirmed ? confirmed[p.c.key] : p.c.start);
      close();
    });
    widget.focusable = open;
    widget.get = () => (confirmed ? Object.assign({}, confirmed) : undefined);
    widget.node.append(el('div', { className: 'inline' }, [open, status]), box);
  }

  // The editor's frames, the billboard's images (rows with properties) and
  // the animation wizard's image list (names alone).
  function buildRows(widget, id, hint, fire) {
    const c = widget.c;
    const withFields = c.kind === 'rows';
    const rows = [];
    const list = el('div', { className: 'rows', id, role: 'list', 'aria-label': c.label, tabindex: '-1', 'data-key': c.key });
    const fileField = withFields ? c.fields.find((f) => f.kind === 'file' && f.key === 'file') : null;

    function render() {
      list.replaceChildren();
      rows.forEach((row, i) => {
        const name = el('span', { className: 'name', text: (i + 1) + '. ' + row.file });
        const button = (text, label, action, disabled) => {
          const b = el('button', { type: 'button', text, 'aria-label': label + ' ' + row.file, 'data-action': action, disabled });
          b.addEventListener('click', () => act(action, i));
          return b;
        };
        const line = el('div', { className: 'row', role: 'listitem', 'data-row': i }, [name,
          button('↑', 'Move up', 'up', i === 0), button('↓', 'Move down', 'down', i === rows.length - 1),
          button('✕', 'Remove', 'remove')]);
        if (withFields) {
          const props = button('Properties', 'Properties of', 'properties');
          props.setAttribute('aria-expanded', row.open ? 'true' : 'false');
          line.append(props);
        }
        list.append(line);
        if (withFields && row.open) list.append(row.panel);
      });
    }

    function act(action, i) {
      if (action === 'up') rows.splice(i - 1, 0, rows.splice(i, 1)[0]);
      if (action === 'down') rows.splice(i + 1, 0, rows.splice(i, 1)[0]);
      if (action === 'remove') rows.splice(i, 1);
      if (action === 'properties') rows[i].open = !rows[i].open;
      render();
      const again = list.querySelector('[data-row="' + Math.min(i, rows.length - 1) + '"] [data-action="' + action + '"]');
      if (again && !again.disabled) again.focus();
      if (action !== 'properties') fire();
    }

    function add(file) {
      const row = { file, open: false, parts: [] };
      if (withFields) {
        row.parts = c.fields.filter((f) => f !== fileField).map((f) => buildControl(f, hint + '-' + c.key, (part) => {
          checkRowField(c.key, row.file, part);
          fire();
        }));
        row.panel = el('div', { className: 'row-properties', role: 'group', 'aria-label': 'Properties of ' + file }, groupNodes(row.parts));
      }
      rows.push(row);
    }

    const typed = el('input', { type: 'text', id: id + '-name', 'aria-label': 'Image name to add to ' + c.label, placeholder: 'image name' });
    const addTyped = el('button', { type: 'button', text: 'Add', 'aria-label': 'Add the typed name to ' + c.label });
    addTyped.addEventListener('click', () => {
      if (!typed.value) return;
      add(typed.value);
      typed.value = '';
      render();
      fire();
    });
    const [browse, picker] = browseButton(c.label, (fileField && fileField.filter) || c.filter || 'Images|*.gif;*.jpg;*.jpeg;*.png', true, (names) => {
      names.forEach(add);
      render();
      fire();
    });
    widget.caption = el('span', { className: 'caption', text: c.label });
    widget.focusable = browse;
    widget.set = (list) => {
      rows.length = 0;
      for (const item of list) {
        add(typeof item === 'string' ? item : item.file);
        if (typeof item === 'string') continue;
        for (const p of rows[rows.length - 1].parts) if (item[p.c.key] !== undefined && p.set) p.set(item[p.c.key]);
      }
      render();
    };
    widget.get = () => rows.map((row) => {
      if (!withFields) return row.file;
      const out = { file: row.file };
      for (const p of row.parts) out[p.c.key] = p.get();
      return out;
    });
    widget.node.append(widget.caption, list, el('div', { className: 'inline' }, [typed, addTyped, browse, picker]));
    render();
  }

  // Controls in their window's frames: one fieldset for each run of a group.
  function groupNodes(widgets) {
    const out = [];
    let set = null;
    for (const w of widgets) {
      const group = w.c.group || '';
      // A control that is its frame (a radio group, a list) needs no frame
      // around it; the controls after it in that frame join it.
      if (!group || group === w.c.label) {
        set = group ? w.node.querySelector('fieldset') : null;
        if (set) set.dataset.group = group;
        out.push(w.node);
        continue;
      }
      if (!set || set.dataset.group !== group) {
        set = el('fieldset', { 'data-group': group }, [el('legend', { text: group })]);
        out.push(set);
      }
      set.append(w.node);
    }
    return out;
  }

  // A control shown with another follows that control's value: shown or
  // hidden, its caption, and a slider's range and start on each choice.
  function follow(built, chooserChanged) {
    for (const w of built.widgets) {
      if (!w.c.shownWith) continue;
      const chooser = built.byKey.get(w.c.shownWith);
      const value = chooser ? chooser.get() : '';
      const shown = w.c.shownFor.find((s) => s.value === value);
      // A control every choice shows (the sizes, the image) stays while a
      // typed text names no choice, as the window keeps its panel.
      const always = chooser && chooser.c.entries.length > 0 &&
        chooser.c.entries.every((e) => w.c.shownFor.some((s) => s.value === e));
      const named = chooser && chooser.c.entries.includes(value);
      w.hidden = !shown && !(always && !named);
      w.node.classList.toggle('hidden', w.hidden);
      if (!shown) continue;
      w.caption.textContent = shown.label;
      if (w.range && chooserChanged === chooser) w.range(shown.min, shown.max, shown.start);
    }
    // A frame whose controls are all hidden goes with them.
    for (const set of built.node.querySelectorAll('fieldset[data-group]')) {
      const fields = [...set.querySelectorAll(':scope > .field')];
      if (fields.length) set.classList.toggle('hidden', fields.every((f) => f.classList.contains('hidden')));
    }
  }

  // A number field's check runs as its text changes, as in the window: its
  // message beside the field, and a check that empties the field empties it.
  // The engine runs the check, on the one key alone.
  function checkField(built, w) {
    if (!w.c.check || !built.widgets.includes(w)) return;
    speakCheck(w, built.form.name, { [w.c.key]: w.get() }, w.c.key);
  }

  // The same for a row's field (a frame's pause), run on that row alone.
  function checkRowField(rowsKey, file, w) {
    if (!w.c.check || !page.current) return;
    speakCheck(w, page.current.form.name, { [rowsKey]: [{ file, [w.c.key]: w.get() }] }, rowsKey + '[0].' + w.c.key);
  }

  function speakCheck(w, generator, probe, name) {
    for (const n of w.node.querySelectorAll('.note')) n.remove();
    const input = w.focusable;
    input.removeAttribute('aria-invalid');
    const answer = page.quillon.generate(generator, probe, false);
    const prefix = name + ': ';
    const found = [answer.refusal || '', ...(answer.warnings || [])].find((m) => m.startsWith(prefix));
    if (!found) return;
    const noteId = newId('note');
    w.node.append(el('div', { className: 'note', id: noteId, role: 'alert', text: found.slice(prefix.length) }));
    input.setAttribute('aria-describedby', noteId);
    if (w.c.check.emptiesField) w.set('');
    else input.setAttribute('aria-invalid', 'true');
  }

  function buildForm(form) {
    const built = { form, widgets: [], byKey: new Map(), node: el('div', { 'data-generator': form.name }) };
    const changed = (w) => {
      checkField(built, w);
      follow(built, w);
      scheduleLive();
    };
    for (const c of form.controls) {
      if (c.kind === 'project' && !page.quillon.openProject) continue;  // a module without projects
      const w = buildControl(c, form.name, changed);
      built.widgets.push(w);
      built.byKey.set(c.key, w);
    }
    built.node.append(...groupNodes(built.widgets));
    follow(built, null);
    return built;
  }

  // A control's start as its reader gives it back.
  function startOf(built, w) {
    if (w.c.kind === 'check') return w.c.start === 'true';
    if (w.c.kind === 'slider') {
      if (w.c.start !== '') return Number(w.c.start);
      const chooser = built.byKey.get(w.c.shownWith);
      const shown = chooser && w.c.shownFor.find((s) => s.value === chooser.get());
      return shown ? shown.start : undefined;
    }
    return w.c.start;
  }

  // The settings object the form holds now, keyed as quillon-gen takes them:
  // the controls shown that differ from their start (an absent key is its
  // control's start), every list of rows and a confirmed dialog.
  function settingsOf(built) {
    const out = {};
    for (const w of built.widgets) {
      if (w.hidden) continue;
      const value = w.get();
      if (value === undefined || (!Array.isArray(value) && typeof value !== 'object' && value === startOf(built, w))) continue;
      out[w.c.key] = value;
    }
    return out;
  }

  function choose(name) {
    const form = page.forms.find((f) => f.name === name);
    if (!form) return;
    if (!page.built.has(name)) page.built.set(name, buildForm(form));
    page.current = page.built.get(name);
    $('form').replaceChildren(page.current.node);
    $('form-title').textContent = form.title;
    $('form-summary').textContent = form.summary || '';
    for (const b of document.querySelectorAll('#generators button')) b.setAttribute('aria-current', b.dataset.generator === name ? 'true' : 'false');
    clearResult();
    scheduleLive(0);
  }

  function clearResult() {
    $('messages').replaceChildren();
    $('code').textContent = '';
    $('advice').classList.add('hidden');
    page.lastHtml = '';
    for (const id of ['copy', 'download', 'download-player']) $(id).disabled = true;
    $('copy-state').textContent = '';
  }

  // The live view plays a page again on every change: its dialogs (the
  // password page's prompt) stay silent, and it cannot send this page back.
  const kGuard = '<script>window.alert = function () {}; window.confirm = function () { return false; };' +
    'window.prompt = function () { return null; }; history.back = function () {}; history.go = function () {};</script>';

  function guarded(html) {
    const head = /<head[^>]*>/i.exec(html);
    return head ? html.slice(0, head.index + head[0].length) + kGuard + html.slice(head.index + head[0].length) : kGuard + html;
  }

  let liveTimer = 0;
  function scheduleLive(delay) {
    clearTimeout(liveTimer);
    liveTimer = setTimeout(showLive, delay === undefined ? 250 : delay);
  }

  // The live view plays in live.html, a frame sandboxed into an origin of its
  // own (index.html gives it no allow-same-origin): whatever the fields hold
  // runs there and cannot reach this page. Each page to play loads the frame
  // afresh, so nothing of the one before keeps running; the frame asks for
  // its page with the token of its load, and is sent it with the picked files
  // once. The player's text goes inside, as Download page puts it, so the
  // frame needs nothing from this page's folder.
  let liveToken = '';
  let liveWanted = null;  // the page and files the frame loading now asks for
  let liveTokenCount = 0;

  function showLive() {
    if (!page.current) return;
    const answer = page.quillon.generate(page.current.form.name, settingsOf(page.current), true);
    page.liveCount += 1;
    const count = page.liveCount;
    player().catch(() => null).then((script) => {
      if (count !== page.liveCount) return;  // a later page is on its way
      let html;
      if (answer.html !== undefined) {
        html = guarded(script ? withPlayerInside(answer.html, script) : answer.html);
      } else {
        const why = answer.refusal || answer.error || '';
        html = '<!DOCTYPE html><p style="font:13px sans-serif;color:#666">Nothing to play yet. ' +
          why.replace(/[&<>]/g, (ch) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;' }[ch])) + '</p>';
      }
      liveToken = [...crypto.getRandomValues(new Uint32Array(4))].map((n) => n.toString(36)).join('');
      liveWanted = { html, files: [...page.files] };
      liveTokenCount = count;
      $('live').contentWindow.location.replace(new URL('live.html?' + liveToken, location.href).href);
    });
  }

  // Only the frame's own load, holding the token it was sent with, is answered.
  function fromLive(event) {
    const data = event.data;
    if (event.source !== $('live').contentWindow || !data || !liveToken) return;
    if (data.ready === liveToken && liveWanted) {
      event.source.postMessage({ token: liveToken, html: liveWanted.html, files: liveWanted.files }, '*');
      liveWanted = null;
    } else if (data.played === liveToken) {
      page.liveShown = liveTokenCount;
    }
  }

  function say(kind, text, key) {
    $('messages').append(el('div', { className: kind, text, 'data-key': key }));
  }

  // A check's message, "key: message", beside its field as the window shows it beside its box.
  function warn(built, warning) {
    const at = warning.indexOf(': ');
    const key = warning.slice(0, at);
    const message = warning.slice(at + 2);
    say('warning', message, key);
    const top = built.byKey.get(key.split(/[.[]/)[0]);
    if (!top) return;
    const input = top.node.querySelector('input, textarea, select');
    if (input && top.c.key === key) input.setAttribute('aria-invalid', 'true');
    const noteId = newId('note');
    top.node.append(el('div', { className: 'note', id: noteId, text: message }));
    if (input && top.c.key === key) input.setAttribute('aria-describedby', noteId);
  }

  function clearNotes(built) {
    for (const n of built.node.querySelectorAll('.note')) n.remove();
    for (const n of built.node.querySelectorAll('[aria-invalid]')) {
      n.removeAttribute('aria-invalid');
      n.removeAttribute('aria-describedby');
    }
  }

  // Done: the window's checks, its messages inline, then the code.
  function done() {
    clearResult();
    const built = page.current;
    clearNotes(built);
    const answer = page.quillon.generate(built.form.name, settingsOf(built), false);
    for (const w of answer.warnings || []) warn(built, w);
    if (answer.error) {
      say('message', answer.error);
      return;
    }
    if (answer.refusal !== undefined) {
      say('message', answer.refusal);
      const target = built.widgets.find((w) => w.c.name && w.c.name === answer.focus);
      if (target && target.focusable) target.focusable.focus();
      return;
    }
    page.lastHtml = answer.html;
    $('code').textContent = answer.html;
    if (answer.advice) {
      $('advice').textContent = answer.advice;
      $('advice').classList.remove('hidden');
    }
    for (const id of ['copy', 'download', 'download-player']) $(id).disabled = false;
    $('download-player').disabled = built.form.wholePage;
  }

  // Copies the text exactly, CR LF line ends included: a text area's value
  // would turn them into LF.
  function copy() {
    const text = page.lastHtml;
    const put = (event) => {
      event.clipboardData.setData('text/plain', text);
      event.preventDefault();
    };
    document.addEventListener('copy', put);
    let copied = false;
    try {
      copied = document.execCommand('copy');
    } finally {
      document.removeEventListener('copy', put);
    }
    if (copied) {
      $('copy-state').textContent = 'Copied.';
    } else if (navigator.clipboard) {
      navigator.clipboard.writeText(text).then(() => { $('copy-state').textContent = 'Copied.'; },
        () => { $('copy-state').textContent = 'The browser did not allow copying.'; });
    }
  }

  function save(name, text, type) {
    const url = URL.createObjectURL(new Blob([text], { type }));
    const a = el('a', { href: url, download: name, className: 'hidden' });
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  // The player as this page's folder holds it, read once.
  let playerText = null;
  function player() {
    playerText = playerText || fetch('quillon-player.js').then((r) => {
      if (!r.ok) throw new Error(r.statusText);
      return r.text();
    });
    return playerText;
  }

  // One file that plays wherever it is put: the page the engine writes, its
  // line that loads the player from the folder swapped for the player's
  // text ("<\/" in it, so that no "</" of its own ends the element early).
  const kLoadPlayer = '<script src="quillon-player.js"></script>';
  function withPlayerInside(html, script) {
    const at = html.lastIndexOf(kLoadPlayer);
    if (at < 0) return html;
    return html.slice(0, at) + '<script>\n' + script.replace(/<\//g, '<\\/') + '\n</script>' +
      html.slice(at + kLoadPlayer.length);
  }

  function downloadPage() {
    const built = page.current;
    if (built.form.wholePage) {
      save(built.form.name + '.html', page.lastHtml, 'text/html');
      return;
    }
    const answer = page.quillon.generate(built.form.name, settingsOf(built), true);
    if (answer.html === undefined) return;
    const name = built.form.name + '.html';
    // Without the player at hand, the page that loads it from its folder.
    player().then((script) => save(name, withPlayerInside(answer.html, script), 'text/html'),
      () => save(name, answer.html, 'text/html'));
  }

  function downloadPlayer() {
    player().then((text) => save('quillon-player.js', text, 'text/javascript'));
  }

  function start(quillon) {
    page.quillon = quillon;
    window.addEventListener('message', fromLive);
    player().catch(() => { playerText = null; });  // at hand offline; asked again when wanted
    const all = quillon.forms();
    page.forms = all.generators;
    page.transitions = all.transitions;
    const list = $('generators');
    for (const form of page.forms) {
      const button = el('button', { type: 'button', text: form.caption || form.title, title: form.summary, 'data-generator': form.name, 'aria-current': 'false' });
      button.addEventListener('click', () => choose(form.name));
      list.append(el('li', {}, [button]));
    }
    $('done').addEventListener('click', done);
    $('reset').addEventListener('click', () => {
      page.built.delete(page.current.form.name);
      choose(page.current.form.name);
    });
    $('copy').addEventListener('click', copy);
    $('download').addEventListener('click', downloadPage);
    $('download-player').addEventListener('click', downloadPlayer);
    $('done').disabled = false;
    $('reset').disabled = false;
    $('state').textContent = '';
    $('state').classList.add('hidden');
    const wanted = (location.hash || '').slice(1);
    choose(page.forms.some((f) => f.name === wanted) ? wanted : page.forms[0].name);
  }

  // For tests and the curious: the page's state as it stands.
  window.quillonPage = {
    page,
    settings: () => (page.current ? settingsOf(page.current) : null),
    choose: (name) => choose(name),
    ready: (typeof createQuillon === 'function' ? createQuillon() : Promise.reject(new Error('quillon.js did not load')))
      .then(start)
      .catch((e) => { $('state').textContent = 'The engine could not start: ' + e.message; throw e; }),
  };
})();
