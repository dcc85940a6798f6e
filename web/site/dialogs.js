// The page's dialogs: a question, a choice, a line or a block of text, each a promise of the answer.
import { dialogs as words } from './words.js';

function element(tag, props = {}, children = []) {
  const e = document.createElement(tag);
  Object.assign(e, props);
  for (const child of children) e.append(child);
  return e;
}

// The desktop's texts carry a little markup: bold and typewriter words, and the times sign.
const Entities = { times: '\u00d7', amp: '&', lt: '<', gt: '>', nbsp: '\u00a0' };

// The text as nodes: <b> and <tt> made elements, every other character text.
function rich(text) {
  const nodes = [];
  let inside = null;
  for (const chunk of String(text).split(/(<\/?(?:b|tt)>)/)) {
    const tag = chunk.match(/^<(\/?)(b|tt)>$/);
    if (tag) {
      inside = tag[1] ? null : element(tag[2]);
      if (inside) nodes.push(inside);
      continue;
    }
    const plain = chunk.replace(/&(\w+);/g, (m, name) => Entities[name] ?? m);
    if (inside) inside.append(plain);
    else nodes.push(plain);
  }
  return nodes;
}

let made = 0;

// Shows a modal dialog built by fill(form) and resolves with read(button) once closed.
function show(caption, fill, buttons, read) {
  return new Promise((resolve) => {
    const dialog = element('dialog', { className: 'box' });
    const form = element('form', { method: 'dialog' });
    const title = element('h2', { textContent: caption, id: `dialog-${++made}` });
    dialog.setAttribute('aria-labelledby', title.id);
    form.append(title);
    const focus = fill(form);
    const row = element('div', { className: 'buttons' });
    for (const [value, text] of buttons) row.append(element('button', { value, textContent: text }));
    form.append(row);
    dialog.append(form);
    document.body.append(dialog);
    dialog.addEventListener('close', () => {
      const answer = read(dialog.returnValue);
      dialog.remove();
      resolve(answer);
    });
    dialog.showModal();
    (focus || row.firstChild).focus();
  });
}

export function confirmBox(caption, text) {
  return show(caption, (form) => { form.append(element('p', { textContent: text })); },
    [['ok', words.ok], ['cancel', words.cancel]], (value) => value === 'ok');
}

// One of the options, by its place; null when cancelled.
export function choiceBox(caption, label, options, selected) {
  let inputs = [];
  return show(caption, (form) => {
    const set = element('fieldset', {}, [element('legend', { textContent: label })]);
    inputs = options.map((text, i) => {
      const input = element('input', { type: 'radio', name: 'choice', value: String(i), checked: i === selected });
      set.append(element('label', {}, [input, ' ', text]));
      return input;
    });
    form.append(set);
    return inputs[selected] || inputs[0];
  }, [['ok', words.ok], ['cancel', words.cancel]], (value) => {
    if (value !== 'ok') return null;
    const chosen = inputs.findIndex((input) => input.checked);
    return chosen >= 0 ? chosen : null;
  });
}

// The text typed (several lines when multiline); null when cancelled.
export function inputBox(caption, label, { multiline = false, value = '' } = {}) {
  let field;
  return show(caption, (form) => {
    field = element(multiline ? 'textarea' : 'input', { value, spellcheck: false, autocomplete: 'off' });
    if (multiline) field.rows = 10;
    field.setAttribute('autocapitalize', 'off');
    form.append(element('label', {}, [element('span', { textContent: label }), field]));
    return field;
  }, [['ok', words.ok], ['cancel', words.cancel]], (answer) => (answer === 'ok' ? field.value : null));
}

// Text to read: paragraphs under headings, or a block to copy.
export function textBox(caption, sections, { block = null } = {}) {
  return show(caption, (form) => {
    const body = element('div', { className: 'text' });
    for (const [heading, paragraphs] of sections) {
      if (heading) body.append(element('h3', { textContent: heading }));
      for (const p of paragraphs) body.append(element('p', {}, rich(p)));
    }
    if (block !== null) {
      const area = element('textarea', { value: block, readOnly: true, rows: 10, spellcheck: false });
      body.append(area);
      form.append(body);
      return area;
    }
    form.append(body);
    return null;
  }, [['close', words.close]], () => undefined);
}

// Lines of text above a button for each solution found, labelled by its
// number, its picture drawn by draw(number, canvas) once it scrolls into
// view; resolves with the number chosen, null when closed.
export function solutionsBox(caption, lines, numbers, labels, draw) {
  let observer = null;
  return show(caption, (form) => {
    const body = element('div', { className: 'text' });
    for (const line of lines) body.append(element('p', { textContent: line }));
    const list = element('div', { className: 'solutions' });
    observer = new IntersectionObserver((seen) => {
      for (const entry of seen) {
        if (!entry.isIntersecting) continue;
        observer.unobserve(entry.target);
        draw(Number(entry.target.dataset.number), entry.target);
      }
    });
    const buttons = numbers.map((n, i) => {
      const picture = element('canvas');
      picture.setAttribute('aria-hidden', 'true');
      picture.dataset.number = String(n);
      observer.observe(picture);
      return element('button', { className: 'solution', value: String(n) }, [picture, element('span', { textContent: labels[i] })]);
    });
    list.append(...buttons);
    body.append(list);
    form.append(body);
    return buttons[0] || null;
  }, [['close', words.close]], (value) => {
    observer.disconnect();
    return /^\d+$/.test(value) ? Number(value) : null;
  });
}
