// Where the tests find what scripts/build made, and where they leave their pictures.
import { execSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';

const inProject = (path) => fileURLToPath(new URL(`../../../${path}`, import.meta.url));

export const siteFolder = inProject('build/web');
export const pictureFolder = inProject('build/web-pictures');
export const driveProgram = inProject('build/tenon-drive');
export const serveScript = inProject('scripts/lib/serve.py');
export const chromiumProgram = execSync('command -v chromium', { encoding: 'utf8' }).trim();
