// The menu bar: menus of items built from a list, opened by click or keys, each item naming its command.

let open = null;
let hint = () => {};

// The hint of the item pointed at goes with the menu.
function close() {
  if (!open) return;
  open.button.setAttribute('aria-expanded', 'false');
  open.list.hidden = true;
  open = null;
  hint('');
}

function show(menu, focusItem) {
  if (open && open !== menu) close();
  open = menu;
  menu.button.setAttribute('aria-expanded', 'true');
  menu.list.hidden = false;
  // Kept within the page's width: a menu near the right edge opens leftwards.
  menu.list.style.transform = '';
  const right = menu.list.getBoundingClientRect().right;
  const over = right - document.documentElement.clientWidth;
  if (over > 0) menu.list.style.transform = `translateX(${-Math.ceil(over)}px)`;
  if (focusItem) {
    const first = menu.list.querySelector('[role^="menuitem"]:not([aria-disabled="true"])');
    if (first) first.focus();
  }
}

function move(menu, step) {
  const items = [...menu.list.querySelectorAll('[role^="menuitem"]')];
  const at = items.indexOf(document.activeElement);
  const next = items[(at + step + items.length) % items.length];
  if (next) next.focus();
}

// Builds the menus into bar. Each menu is { id, caption, items }, each item
// { id, caption, hint, role, keys, run } or { separator: true }. Returns the
// item buttons by id; hint(text) shows an item's hint while it is pointed at.
// Built again, the bar's menus are replaced.
let listening = false;

export function buildMenus(bar, menus, showHint) {
  close();
  bar.replaceChildren();
  hint = showHint;
  const byId = {};
  const all = [];
  for (const described of menus) {
    const wrap = document.createElement('div');
    wrap.className = 'menu';
    const button = document.createElement('button');
    button.className = 'menu-button';
    button.id = `menu-${described.id}`;
    button.textContent = described.caption;
    button.setAttribute('aria-haspopup', 'menu');
    button.setAttribute('aria-expanded', 'false');
    const list = document.createElement('div');
    list.className = 'menu-list';
    list.setAttribute('role', 'menu');
    list.setAttribute('aria-labelledby', button.id);
    list.hidden = true;
    const menu = { button, list };
    all.push(menu);
    for (const item of described.items) {
      if (item.separator) {
        const line = document.createElement('div');
        line.setAttribute('role', 'separator');
        list.append(line);
        continue;
      }
      const b = document.createElement('button');
      b.setAttribute('role', item.role || 'menuitem');
      b.id = `item-${item.id}`;
      b.tabIndex = -1;
      const text = document.createElement('span');
      text.textContent = item.caption;
      b.append(text);
      if (item.keys) {
        const keys = document.createElement('span');
        keys.className = 'keys';
        keys.textContent = item.keys;
        keys.setAttribute('aria-hidden', 'true');
        b.append(keys);
        b.setAttribute('aria-keyshortcuts', item.keys.replace(/ or /g, ' '));
      }
      if (item.role && item.role !== 'menuitem') b.setAttribute('aria-checked', 'false');
      b.addEventListener('click', () => {
        if (b.getAttribute('aria-disabled') === 'true') return;
        close();
        item.run();
      });
      b.addEventListener('pointerenter', () => hint(item.hint || ''));
      b.addEventListener('focus', () => hint(item.hint || ''));
      list.append(b);
      byId[item.id] = b;
    }
    button.addEventListener('click', () => (open === menu ? close() : show(menu, false)));
    // With a menu open, pointing at another opens that one, as menu bars do.
    // Not for a touch, whose tap also enters: the tap's click would close it again.
    button.addEventListener('pointerenter', (e) => {
      if (e.pointerType === 'mouse' && open && open !== menu) show(menu, false);
    });
    button.addEventListener('keydown', (e) => {
      if (e.key === 'ArrowDown' || e.key === 'Enter' || e.key === ' ') {
        e.preventDefault();
        show(menu, true);
      }
    });
    list.addEventListener('keydown', (e) => {
      const at = all.indexOf(menu);
      if (e.key === 'ArrowDown') move(menu, 1);
      else if (e.key === 'ArrowUp') move(menu, -1);
      else if (e.key === 'ArrowRight' || e.key === 'ArrowLeft') {
        const next = all[(at + (e.key === 'ArrowRight' ? 1 : -1) + all.length) % all.length];
        show(next, true);
      } else if (e.key === 'Escape' || e.key === 'Tab') {
        close();
        button.focus();
      } else return;
      e.preventDefault();
      e.stopPropagation();
    });
    wrap.append(button, list);
    bar.append(wrap);
  }
  if (listening) return byId;
  listening = true;
  // Escape closes the open menu wherever the focus is.
  document.addEventListener('keydown', (e) => {
    if (e.key !== 'Escape' || !open) return;
    const { button } = open;
    close();
    button.focus();
    e.preventDefault();
  });
  // A press anywhere else closes the open menu.
  document.addEventListener('pointerdown', (e) => {
    if (open && !open.button.parentElement.contains(e.target)) close();
  });
  return byId;
}

export const menuOpen = () => open !== null;

export function setChecked(item, on) {
  item.setAttribute('aria-checked', on ? 'true' : 'false');
}

export function setEnabled(item, on) {
  item.setAttribute('aria-disabled', on ? 'false' : 'true');
}
