#!/usr/bin/env python3
"""Finishes the built site: the app's icons, the words of each language from the desktop's .ts files, and the service worker that keeps it all offline."""
import hashlib
import json
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

ICON_SIZES = (192, 512)
LANGUAGES = ('en', 'fr', 'de', 'es')


def write_if_changed(path, data):
    """Unchanged files keep their time, so the build does no more than it must."""
    data = data if isinstance(data, bytes) else data.encode('utf-8')
    if path.exists() and path.read_bytes() == data:
        return
    path.write_bytes(data)


def icons(root, site):
    svg = root / 'resources/icons/scalable/fivora.svg'
    for size in ICON_SIZES:
        png = site / f'icon-{size}.png'
        if not png.exists() or png.stat().st_mtime < svg.stat().st_mtime:
            subprocess.run(['rsvg-convert', '-w', str(size), '-h', str(size), '-o', str(png), str(svg)], check=True)


def plain(source):
    """A menu's text without its mnemonic's ampersand, as the page shows it; entities such as &times; stay."""
    return re.sub(r'&(?![a-z]+;)(.)', r'\1', source)


def words(ts):
    """Each source text to its translation, or to its plural forms; the first context's wins."""
    table = {}
    for message in ET.parse(ts).getroot().iter('message'):
        source = message.findtext('source')
        translation = message.find('translation')
        if source is None or translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished'):
            continue
        forms = [f.text or '' for f in translation.findall('numerusform')]
        if message.get('numerus') == 'yes' and forms:
            value = [plain(f) for f in forms]
        elif translation.text and translation.text.strip():
            value = plain(translation.text)
        else:
            continue
        table.setdefault(plain(source), value)
    return table


def languages(root, site):
    for language in LANGUAGES:
        table = words(root / f'translations/fivora_{language}.ts')
        write_if_changed(site / f'lang-{language}.json', json.dumps(table, ensure_ascii=False, sort_keys=True, indent=0))


def service_worker(root, site):
    """The worker's cache is named by a digest of every file it keeps, so a new build is a new cache."""
    files = sorted(p.name for p in site.iterdir() if p.is_file() and p.name != 'sw.js')
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b'\0' + (site / name).read_bytes())
    template = (root / 'web/sw.js').read_text(encoding='utf-8')
    text = template.replace('@VERSION@', digest.hexdigest()[:16]).replace('@FILES@', json.dumps(['./', *files]))
    write_if_changed(site / 'sw.js', text)


def main():
    root, site = Path(sys.argv[1]), Path(sys.argv[2])
    icons(root, site)
    languages(root, site)
    service_worker(root, site)


if __name__ == '__main__':
    main()
