// The folder that gets published.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { gzipSync } from 'node:zlib';

import { siteFolder } from './support/paths.js';

const read = (file) => readFileSync(join(siteFolder, file));

test('the whole site is at most 500 KB gzipped', (t) => {
  const bytes = readdirSync(siteFolder).reduce((sum, file) => sum + gzipSync(read(file)).length, 0);
  t.diagnostic(`${Math.round(bytes / 1000)} KB gzipped`);
  assert.ok(bytes <= 500_000);
});

test('the font travels with its licence', () => {
  assert.match(read('font-licence.txt').toString(), /Open Font License/i);
});
