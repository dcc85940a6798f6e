// The page's language: the player's choice kept in localStorage, else the first of the browser's languages the desktop is translated into.
import { languageNames, setLanguage } from './words.js';

const Key = 'fivora.language';

export const languages = Object.keys(languageNames);

// The language chosen by the player, or null to follow the browser.
export function chosen() {
  try {
    const code = localStorage.getItem(Key);
    return languages.includes(code) ? code : null;
  } catch {
    return null;
  }
}

function fromBrowser() {
  for (const tag of navigator.languages || [navigator.language]) {
    const code = String(tag).toLowerCase().split('-')[0];
    if (languages.includes(code)) return code;
  }
  return 'en';
}

// Loads and speaks the language code (null: the browser's), kept as the player's choice.
export async function use(code, { keep = false } = {}) {
  if (keep) {
    try {
      if (code) localStorage.setItem(Key, code);
      else localStorage.removeItem(Key);
    } catch {
      // No storage for the page: the choice holds until it is closed.
    }
  }
  const language = code || fromBrowser();
  let table = {};
  try {
    table = await (await fetch(`lang-${language}.json`)).json();
  } catch {
    // Without its table the page speaks the desktop's English sources.
  }
  setLanguage(language, table);
  document.documentElement.lang = language;
  return language;
}
