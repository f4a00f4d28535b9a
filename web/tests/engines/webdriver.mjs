// WebKit as the page's tests drive it: WebKitGTK's MiniBrowser through
// WebKitWebDriver (Debian's webkit2gtk-driver), over the W3C WebDriver
// protocol, as much of it as the tests use. Each launch has its own X server
// (tools/lib/xserver.sh), its own driver on a free port, its own home for
// the browser's files, and stops all three by process id.
import { spawn, execFile } from 'node:child_process';
import { existsSync, readdirSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { promisify } from 'node:util';

const xserver = fileURLToPath(new URL('../../../tools/lib/xserver.sh', import.meta.url));
const element = 'element-6066-11e4-a52e-4f735466cecf';
// The keys WebDriver names by code points of its own.
const keys = { Tab: '\uE004', Enter: '\uE007', Backspace: '\uE003', ArrowLeft: '\uE012', ArrowRight: '\uE014',
               ArrowUp: '\uE013', ArrowDown: '\uE015' };

// The MiniBrowser of Debian's libwebkit2gtk-4.1-0, in the machine's own
// multiarch folder.
function miniBrowser() {
  for (const folder of readdirSync('/usr/lib')) {
    const candidate = path.join('/usr/lib', folder, 'webkit2gtk-4.1', 'MiniBrowser');
    if (existsSync(candidate)) {
      return candidate;
    }
  }
  throw new Error('no MiniBrowser: install webkit2gtk-driver (setup/debian-packages.txt)');
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = createServer();
    probe.on('error', reject);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(what, test, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const found = await test();
    if (found) {
      return found;
    }
    if (Date.now() > end) {
      throw new Error(`${what}: not within ${seconds} s`);
    }
    await pause(100);
  }
}

function stopped(child) {
  return new Promise((resolve) => {
    if (child.exitCode !== null || child.signalCode !== null) {
      resolve();
      return;
    }
    child.once('exit', resolve);
    child.kill('SIGTERM');
    setTimeout(() => child.kill('SIGKILL'), 5000).unref();
  });
}

// The driver on a port nobody uses: the port is chosen free, and a driver
// that still finds it taken ends at once and is started again on another.
async function startDriver(env, log) {
  for (let attempt = 0; attempt < 5; ++attempt) {
    const port = await freePort();
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: ['ignore', 'pipe', 'pipe'] });
    driver.stdout.on('data', (data) => log.push(String(data)));
    driver.stderr.on('data', (data) => log.push(String(data)));
    const up = await until('WebKitWebDriver answering', async () => {
      if (driver.exitCode !== null) {
        return 'ended';
      }
      try {
        const response = await fetch(`http://127.0.0.1:${port}/status`);
        return response.ok ? 'up' : null;
      } catch {
        return null;
      }
    }).catch(async (error) => {
      await stopped(driver);
      throw error;
    });
    if (up === 'up') {
      return { driver, url: `http://127.0.0.1:${port}` };
    }
  }
  throw new Error(`WebKitWebDriver would not start:\n${log.join('')}`);
}

// profile: a folder of the launch's own; locale: the C library's locale the
// browser runs in (zh_TW.UTF-8), compiled in the folder locales; settings:
// WebKitSettings by name.
export async function launchWebKit({ profile, locale, locales, settings, width, height }) {
  const [pid, display] = (await promisify(execFile)(xserver, ['start', '--screen', '1800x1800x24'])).stdout
    .trim().split(' ');
  const log = [];
  let driver = null;
  let session = null;
  // A run that ends before its test closes the browser (a timeout) still
  // stops the driver and the X server, whose end takes MiniBrowser with it.
  const orphans = () => {
    for (const id of [driver?.driver.pid, Number(pid)].filter(Boolean)) {
      try {
        process.kill(id);
      } catch {
        // already gone
      }
    }
  };
  process.on('exit', orphans);
  async function close() {
    if (session) {
      await session.call('DELETE', '').catch(() => {});
    }
    if (driver) {
      await stopped(driver.driver);
    }
    await promisify(execFile)(xserver, ['stop', pid]);
    process.off('exit', orphans);
  }
  try {
    const config = path.join(profile, 'minibrowser.ini');
    writeFileSync(config, `[websettings]\n${Object.entries(settings).map(([k, v]) => `${k}=${v}`).join('\n')}\n`);
    // The browser takes its language from the locale it runs in, as a
    // desktop's programs do.
    const env = { ...process.env, DISPLAY: display, HOME: profile, XDG_CACHE_HOME: path.join(profile, 'cache'),
                  XDG_DATA_HOME: path.join(profile, 'data'), XDG_CONFIG_HOME: path.join(profile, 'config'),
                  LOCPATH: locales, LC_ALL: locale, NO_AT_BRIDGE: '1',
                  // Two pixels to the CSS pixel, as a phone draws.
                  GDK_SCALE: '2' };
    delete env.LANGUAGE;
    driver = await startDriver(env, log);
    session = await newSession(driver.url, ['--automation', '--full-screen', `--config=${config}`]);
    await session.call('POST', '/window/rect', { x: 0, y: 0, width, height });
    return { page: webKitPage(session), close, log };
  } catch (error) {
    await close();
    throw new Error(`${error.message}\n${log.join('')}`);
  }
}

async function newSession(url, args) {
  const response = await fetch(`${url}/session`, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json' },
    body: JSON.stringify({ capabilities: { alwaysMatch: {
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowser(), args },
    } } }),
  });
  const { value } = await response.json();
  if (!response.ok) {
    throw new Error(`WebKitWebDriver refused a session: ${value.message}`);
  }
  const base = `${url}/session/${value.sessionId}`;
  return {
    async call(method, where, body) {
      const answer = await fetch(base + where, {
        method,
        headers: { 'Content-Type': 'application/json' },
        body: body === undefined ? undefined : JSON.stringify(body),
      });
      const { value: result } = await answer.json();
      if (!answer.ok) {
        throw new Error(`WebDriver ${method} ${where}: ${result.error}: ${result.message}`);
      }
      return result;
    },
  };
}

// The calls the shared tests make of a page (browsers.mjs), in WebDriver's terms.
// WebKitWebDriver passes on nothing of the browser's console, so each page,
// once loaded, keeps what it reports as an error itself: errors, promises
// rejected unhandled, what its Content-Security-Policy refused, and
// console.error. (What goes wrong before the load ends is Chromium's and
// Gecko's to see: the page runs the same code there.)
function keepErrors() {
  const kept = [];
  window.orvanelErrors = kept;
  addEventListener('error', (event) => kept.push(String(event.message || event.target.src || event.target.href)), true);
  addEventListener('unhandledrejection', (event) => kept.push(`unhandled: ${event.reason}`));
  document.addEventListener('securitypolicyviolation',
                            (event) => kept.push(`refused: ${event.violatedDirective} ${event.blockedURI}`));
  const error = console.error;
  console.error = (...args) => {
    kept.push(args.join(' '));
    error.apply(console, args);
  };
}

function webKitPage(session) {
  const find = async (selector) => (await session.call('POST', '/element',
    { using: 'css selector', value: selector }))[element];
  const errors = [];
  async function collect() {
    try {
      errors.push(...await page.evaluate(() => (window.orvanelErrors || []).splice(0)));
    } catch {
      // a page that could not answer has nothing kept
    }
  }
  const page = {
    async goto(url) {
      await collect();
      await session.call('POST', '/url', { url });
      await page.evaluate(keepErrors);
    },
    // fn runs in the page with args (as JSON); a promise it returns is awaited.
    async evaluate(fn, ...args) {
      const script = `const args = Array.prototype.slice.call(arguments); const done = args.pop();
        Promise.resolve().then(() => (${fn}).apply(null, args)).then(
          (value) => done({ value: value === undefined ? null : value }),
          (error) => done({ error: String(error && error.stack || error) }));`;
      const answer = await session.call('POST', '/execute/async', { script, args });
      if ('error' in answer) {
        throw new Error(`in the page: ${answer.error}`);
      }
      return answer.value;
    },
    async click(selector) {
      await session.call('POST', `/element/${await find(selector)}/click`, {});
    },
    // As a person picks an entry from the list the picker opens.
    async select(selector, value) {
      await page.click(`${selector} option[value="${value}"]`);
    },
    async type(selector, text) {
      await session.call('POST', `/element/${await find(selector)}/value`, { text });
    },
    async press(key) {
      const value = keys[key] || key;
      await session.call('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: [
        { type: 'keyDown', value }, { type: 'keyUp', value }] }] });
    },
    async screenshot(file) {
      writeFileSync(file, Buffer.from(await session.call('GET', '/screenshot'), 'base64'));
    },
    async errors() {
      await collect();
      return errors;
    },
  };
  return page;
}
