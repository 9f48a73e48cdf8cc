'use strict';
// Local stand-in of the online service, for the online tests. It listens on 127.0.0.1 only and
// prints the port it took as the first line on stdout.
//
//   node server.js --port 0 [--state <file>] [--socket-url <url>] [--ping-interval ms] [--ping-timeout ms]
//                  [--tls-cert <pem> --tls-key <pem>] [--exit-with-stdin] [--verbose]
//
// The login key comes from GH_SERVICE_LOGIN_KEY (or --key), the control key from
// GH_SERVICE_CONTROL_KEY (or a file named by --control-key-file): a command line is readable by
// every user of the machine. Everything under /__control needs the header "x-control-key"; it
// scripts faults and reads the state. /__echo answers with what it got. The state file holds live
// session tokens and is written owner-only.

const http = require('http');
const https = require('https');
const crypto = require('crypto');
const fs = require('fs');
const express = require('express');
const { Server } = require('socket.io');

// ---- arguments ----------------------------------------------------------------------------------

function parseArgs(argv) {
  const out = {};
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    if (!a.startsWith('--')) continue;
    const name = a.slice(2);
    if (name === 'exit-with-stdin' || name === 'verbose') {
      out[name] = true;
    } else if (i + 1 < argv.length) {
      out[name] = argv[++i];
    }
  }
  return out;
}

const args = parseArgs(process.argv.slice(2));
const port = Number.parseInt(args.port || '0', 10);
const loginKey = args.key || process.env.GH_SERVICE_LOGIN_KEY || '';
const controlKey = process.env.GH_SERVICE_CONTROL_KEY ||
  (args['control-key-file'] ? fs.readFileSync(args['control-key-file'], 'utf8').trim() : '');
const stateFile = args.state || '';
const pingInterval = Number.parseInt(args['ping-interval'] || '25000', 10);
const pingTimeout = Number.parseInt(args['ping-timeout'] || '20000', 10);
const verbose = !!args.verbose;
const tlsCert = args['tls-cert'] || '';
const tlsKey = args['tls-key'] || '';

if (Buffer.byteLength(loginKey, 'utf8') !== 32) {
  console.error('online-service: the login key must be 32 bytes (--key or GH_SERVICE_LOGIN_KEY)');
  process.exit(2);
}
if (!Number.isInteger(port) || port < 0 || port > 65535) {
  console.error('online-service: bad --port');
  process.exit(2);
}

function log(...parts) {
  if (verbose) console.error('online-service:', ...parts);
}

// ---- state --------------------------------------------------------------------------------------

const state = {
  nextId: 1001,
  users: new Map(),    // id -> {id, deviceId, name, lang, status, matching, timezone}
  tokens: new Map(),   // token -> id
  devices: new Map(),  // deviceId -> id
  rooms: new Map(),    // room -> Set of user ids that matchmaking put there
  waiting: new Map(),  // gameId -> [user ids] in order of arrival
  matches: new Map(),  // user id -> {room, opponentId}
  reports: [],
};

let faults = { http: [], socket: {} };
// room -> [{userId}]: the member that left after taking the quit win while the other was away
const departures = new Map();
let socketUrl = args['socket-url'] || '';

function saveState() {
  if (!stateFile) return;
  const data = {
    nextId: state.nextId,
    users: [...state.users.values()],
    tokens: [...state.tokens.entries()],
    rooms: [...state.rooms.entries()].map(([room, ids]) => [room, [...ids]]),
  };
  // written aside and renamed, so a service killed mid-write leaves the last whole state
  const aside = stateFile + '.new';
  fs.writeFileSync(aside, JSON.stringify(data), { mode: 0o600 });
  fs.chmodSync(aside, 0o600);
  fs.renameSync(aside, stateFile);
}

function loadState() {
  if (!stateFile || !fs.existsSync(stateFile)) return;
  const data = JSON.parse(fs.readFileSync(stateFile, 'utf8'));
  state.nextId = data.nextId;
  for (const u of data.users) {
    state.users.set(u.id, u);
    state.devices.set(u.deviceId, u.id);
  }
  for (const [t, id] of data.tokens) state.tokens.set(t, id);
  for (const [room, ids] of data.rooms) state.rooms.set(room, new Set(ids));
}

function publicUser(u) {
  return { id: u.id, name: u.name, lang: u.lang };
}

function issueToken(userId) {
  for (const [t, id] of state.tokens) if (id === userId) state.tokens.delete(t);
  const token = crypto.randomBytes(24).toString('hex');
  state.tokens.set(token, userId);
  return token;
}

function loginDevice(deviceId, extra) {
  let id = state.devices.get(deviceId);
  if (id === undefined) {
    id = state.nextId++;
    state.users.set(id, {
      id, deviceId, name: 'Player' + id, lang: '', status: 0, matching: 0, timezone: '',
    });
    state.devices.set(deviceId, id);
  }
  const user = state.users.get(id);
  if (extra) {
    if (typeof extra.name === 'string') user.name = extra.name;
    if (typeof extra.lang === 'string') user.lang = extra.lang;
    if (typeof extra.timezone === 'string') user.timezone = extra.timezone;
  }
  const token = issueToken(id);
  saveState();
  return { access_token: token, user: publicUser(user) };
}

// Device secret: Base64 of a 16-byte IV followed by AES-256-CBC (PKCS7) of the JSON
// {"device_id", "device_type", "timezone"}.
function decryptSecret(secret) {
  if (typeof secret !== 'string' || secret.length === 0 || secret.length > 8192) return null;
  if (!/^[A-Za-z0-9+/]+={0,2}$/.test(secret)) return null;
  const raw = Buffer.from(secret, 'base64');
  if (raw.length < 32 || (raw.length - 16) % 16 !== 0) return null;
  try {
    const decipher = crypto.createDecipheriv('aes-256-cbc', Buffer.from(loginKey, 'utf8'), raw.subarray(0, 16));
    const plain = Buffer.concat([decipher.update(raw.subarray(16)), decipher.final()]).toString('utf8');
    const obj = JSON.parse(plain);
    if (!obj || typeof obj.device_id !== 'string' || obj.device_id.length === 0 || obj.device_id.length > 256) return null;
    return obj;
  } catch (e) {
    return null;
  }
}

function leaveMatchmaking(userId) {
  for (const list of state.waiting.values()) {
    const i = list.indexOf(userId);
    if (i >= 0) list.splice(i, 1);
  }
  state.matches.delete(userId);
  for (const [room, ids] of state.rooms) {
    if (ids.delete(userId) && ids.size === 0) state.rooms.delete(room);
  }
}

// Puts two users into one room, as matchmaking does; a search of either then names the other.
function pairUsers(a, b) {
  leaveMatchmaking(a);
  leaveMatchmaking(b);
  const room = `${Math.min(a, b)}___${Math.max(a, b)}`;
  state.rooms.set(room, new Set([a, b]));
  departures.delete(room);  // a new match of the same two: nothing of the last one carries over
  state.matches.set(a, { room, opponentId: b });
  state.matches.set(b, { room, opponentId: a });
  saveState();
  log('match', room);
  return room;
}

// ---- HTTP ---------------------------------------------------------------------------------------

const app = express();
app.disable('x-powered-by');

// Every request but the control ones is recorded (method, path, query, whose token), so tests can
// tell what the client sent and when. The token itself is not kept.
let received = [];
app.use((req, res, next) => {
  if (req.path.startsWith('/__control')) return next();
  const token = req.get('AuthorizationApi');
  const whose = token ? state.tokens.get(token) : undefined;
  received.push({
    method: req.method,
    path: req.path,
    query: req.query,
    token: !!token,
    userId: whose === undefined ? null : whose,
  });
  if (received.length > 10000) received.shift();
  next();
});

// Scripted faults come first, so they apply to every route, the login included.
app.use((req, res, next) => {
  if (req.path.startsWith('/__control')) return next();
  const i = faults.http.findIndex((r) =>
    (!r.method || r.method.toUpperCase() === req.method) && req.path === r.path);
  if (i < 0) return next();
  const rule = faults.http[i];
  if (typeof rule.times === 'number') {
    rule.times -= 1;
    if (rule.times <= 0) faults.http.splice(i, 1);
  }
  log('fault', rule.action, req.method, req.path);
  switch (rule.action) {
    case 'status':
      return res.status(rule.status || 500).json({ message: rule.message || 'Internal Server Error' });
    case 'nonJson':
      return res.status(200).type('text/html').send(rule.body || '<html><body>Service unavailable</body></html>');
    case 'noData':
      return res.status(200).json({ message: 'ok' });
    case 'reply':
      return res.status(rule.status || 200).json(rule.body === undefined ? {} : rule.body);
    case 'delay':
      return setTimeout(next, rule.delayMs || 1000);
    case 'drop':
      return req.socket.destroy();
    case 'raw':
      // the reply exactly as given (status line, headers, body), bytes that express would refuse
      return req.socket.end(Buffer.from(String(rule.text || ''), 'latin1'));
    default:
      return next();
  }
});

// Echo: what the client sent, for the HTTP client's own tests.
app.all(/^\/__echo(\/.*)?$/, express.raw({ type: () => true, limit: '16mb' }), (req, res) => {
  const send = () => {
    if (req.path === '/__echo/bytes') {
      const n = Math.min(Number.parseInt(req.query.n || '256', 10) || 0, 1 << 20);
      const buf = Buffer.alloc(n);
      for (let i = 0; i < n; i++) buf[i] = i & 255;
      return res.status(200).type('application/octet-stream').send(buf);
    }
    const m = /^\/__echo\/status\/(\d{3})$/.exec(req.path);
    const body = Buffer.isBuffer(req.body) ? req.body : Buffer.alloc(0);
    res.status(m ? Number(m[1]) : 200).json({
      method: req.method,
      path: req.path,
      query: req.query,
      headers: req.headers,
      rawHeaders: req.rawHeaders,
      bodyBase64: body.toString('base64'),
      bodyText: body.toString('utf8'),
    });
  };
  const delay = Number.parseInt(req.query.delay || '0', 10);
  if (delay > 0) setTimeout(send, Math.min(delay, 60000));
  else send();
});

const api = express.Router();
api.use(express.json({ limit: '1mb' }));

api.post('/users/device', (req, res) => {
  const secret = decryptSecret(req.body && req.body.secret);
  if (!secret) return res.status(401).json({ message: 'Invalid device secret' });
  const reply = loginDevice(secret.device_id, { timezone: typeof secret.timezone === 'string' ? secret.timezone : undefined });
  log('login', reply.user.id);
  res.status(200).json({ data: reply });
});

// Every other request carries the token.
api.use((req, res, next) => {
  const token = req.get('AuthorizationApi');
  const id = token ? state.tokens.get(token) : undefined;
  if (id === undefined) return res.status(401).json({ message: 'Unauthorized' });
  req.user = state.users.get(id);
  next();
});

api.get('/servers/socket', (req, res) => {
  res.status(200).json({ data: [{ url: socketUrl }] });
});

api.get('/users/find-user-online', (req, res) => {
  const gameId = Number.parseInt(req.query.game_id, 10);
  if (!Number.isInteger(gameId) || gameId <= 0 || String(gameId) !== String(req.query.game_id)) {
    return res.status(400).json({ message: 'Bad game_id' });
  }
  const me = req.user.id;
  const existing = state.matches.get(me);
  if (existing) {
    return res.status(200).json({ data: { user: publicUser(state.users.get(existing.opponentId)), room_id: existing.room } });
  }
  req.user.matching = 1;
  const list = state.waiting.get(gameId) || [];
  state.waiting.set(gameId, list);
  const other = list.find((id) => id !== me);
  if (other === undefined) {
    if (!list.includes(me)) list.push(me);
    return res.status(200).json({ data: null });
  }
  const room = pairUsers(me, other);
  res.status(200).json({ data: { user: publicUser(state.users.get(other)), room_id: room } });
});

api.post('/user-online/reset', (req, res) => {
  leaveMatchmaking(req.user.id);
  req.user.matching = 0;
  saveState();
  res.status(200).json({ data: { id: req.user.id, matching: 0 } });
});

api.get('/users/:id', (req, res) => {
  if (String(req.user.id) !== req.params.id) {
    // the opponent of a match may be asked for its public fields and whether it is connected
    const match = state.matches.get(req.user.id);
    if (!match || String(match.opponentId) !== req.params.id) return res.status(403).json({ message: 'Forbidden' });
    const other = state.users.get(match.opponentId);
    const online = [...io.of('/').sockets.values()].some((s) => s.data.userId === other.id);
    return res.status(200).json({ data: { ...publicUser(other), is_online: online ? 1 : 0 } });
  }
  const u = req.user;
  res.status(200).json({ data: { ...publicUser(u), status: u.status, matching: u.matching, timezone: u.timezone } });
});

api.put('/users/:id', (req, res) => {
  if (String(req.user.id) !== req.params.id) return res.status(403).json({ message: 'Forbidden' });
  const u = req.user;
  const body = (req.body && typeof req.body === 'object') ? req.body : {};
  const pick = (key) => (body[key] !== undefined ? body[key] : req.query[key]);
  for (const key of ['status', 'matching']) {
    const v = pick(key);
    if (v === undefined) continue;
    const n = Number(v);
    if (!Number.isInteger(n)) return res.status(400).json({ message: `Bad ${key}` });
    u[key] = n;
  }
  for (const key of ['name', 'lang', 'timezone']) {
    const v = pick(key);
    if (v === undefined) continue;
    if (typeof v !== 'string' || v.length > 128) return res.status(400).json({ message: `Bad ${key}` });
    u[key] = v;
  }
  if (u.matching === 0) {
    const list = [...state.waiting.values()];
    for (const l of list) {
      const i = l.indexOf(u.id);
      if (i >= 0) l.splice(i, 1);
    }
  }
  saveState();
  res.status(200).json({ data: { ...publicUser(u), status: u.status, matching: u.matching, timezone: u.timezone } });
});

api.post('/reports', (req, res) => {
  const b = req.body || {};
  if (typeof b.title !== 'string' || typeof b.content !== 'string' || b.content.length > 10000) {
    return res.status(400).json({ message: 'Bad report' });
  }
  const report = { id: state.reports.length + 1, userId: req.user.id, title: b.title, content: b.content };
  state.reports.push(report);
  res.status(200).json({ data: { id: report.id } });
});

app.use('/api/v1', api);

// ---- control ------------------------------------------------------------------------------------

const control = express.Router();
control.use((req, res, next) => {
  if (!controlKey || req.get('x-control-key') !== controlKey) return res.status(403).json({ message: 'Forbidden' });
  next();
});
control.use(express.json({ limit: '1mb' }));

control.post('/faults', (req, res) => {
  const b = req.body || {};
  faults = { http: Array.isArray(b.http) ? b.http : [], socket: (b.socket && typeof b.socket === 'object') ? b.socket : {} };
  res.json({ ok: true });
});

control.post('/reset-faults', (req, res) => {
  faults = { http: [], socket: {} };
  res.json({ ok: true });
});

control.get('/requests', (req, res) => res.json({ requests: received }));

control.post('/reset-requests', (req, res) => {
  received = [];
  res.json({ ok: true });
});

control.post('/login', (req, res) => {
  const b = req.body || {};
  if (typeof b.device_id !== 'string' || !b.device_id) return res.status(400).json({ message: 'device_id needed' });
  res.json(loginDevice(b.device_id, b));
});

// Matches two known users directly, without their searches: {"users": [id, id]} -> {"room"}.
control.post('/match', (req, res) => {
  const users = (req.body || {}).users;
  const ids = Array.isArray(users) ? users.map(Number) : [];
  if (ids.length !== 2 || ids[0] === ids[1] || !ids.every((id) => Number.isInteger(id) && state.users.has(id))) {
    return res.status(400).json({ message: 'two different known user ids needed' });
  }
  res.json({ room: pairUsers(ids[0], ids[1]) });
});

control.post('/socket-url', (req, res) => {
  if (typeof (req.body || {}).url !== 'string') return res.status(400).json({ message: 'url needed' });
  socketUrl = req.body.url;
  res.json({ ok: true });
});

control.get('/state', (req, res) => {
  const sockets = [];
  for (const s of io.of('/').sockets.values()) {
    sockets.push({ id: s.id, userId: s.data.userId, rooms: [...s.rooms].filter((r) => r !== s.id) });
  }
  res.json({
    users: [...state.users.values()],
    reports: state.reports,
    waiting: Object.fromEntries(state.waiting),
    matches: Object.fromEntries(state.matches),
    rooms: Object.fromEntries([...state.rooms].map(([r, ids]) => [r, [...ids]])),
    sockets,
  });
});

function targetSockets(body) {
  const all = [...io.of('/').sockets.values()];
  if (body && body.userId !== undefined) return all.filter((s) => s.data.userId === Number(body.userId));
  return all;
}

// Sends one WebSocket text frame as it is, with no framing added.
control.post('/socket/raw', (req, res) => {
  const frame = (req.body || {}).frame;
  if (typeof frame !== 'string') return res.status(400).json({ message: 'frame needed' });
  let sent = 0;
  for (const s of targetSockets(req.body)) {
    const ws = s.conn && s.conn.transport && s.conn.transport.socket;
    if (ws && typeof ws.send === 'function') {
      ws.send(frame);
      sent++;
    }
  }
  res.json({ sent });
});

control.post('/socket/emit', (req, res) => {
  const b = req.body || {};
  if (typeof b.event !== 'string') return res.status(400).json({ message: 'event needed' });
  const list = targetSockets(b);
  for (const s of list) s.emit(b.event, ...(Array.isArray(b.args) ? b.args : []));
  res.json({ sent: list.length });
});

// A server-side disconnect of the namespace ("io server disconnect" at the client).
control.post('/socket/disconnect', (req, res) => {
  const list = targetSockets(req.body);
  for (const s of list) s.disconnect(true);
  res.json({ sent: list.length });
});

// Closes the transport under the namespace ("transport close" at the client, which reconnects).
control.post('/socket/close-transport', (req, res) => {
  const list = targetSockets(req.body);
  for (const s of list) s.conn.close();
  res.json({ sent: list.length });
});

app.use('/__control', control);

app.use((req, res) => res.status(404).json({ message: 'Not found' }));
// Malformed JSON bodies and the like end here, as JSON.
app.use((err, req, res, next) => {
  if (res.headersSent) return next(err);
  res.status(err.status || 400).json({ message: err.type === 'entity.parse.failed' ? 'Bad JSON' : 'Bad request' });
});

// ---- Socket.IO ----------------------------------------------------------------------------------

const server = tlsCert
  ? https.createServer({ cert: fs.readFileSync(tlsCert), key: fs.readFileSync(tlsKey) }, app)
  : http.createServer(app);
const io = new Server(server, {
  transports: ['websocket'],
  serveClient: false,
  pingInterval,
  pingTimeout,
});

io.use((socket, next) => {
  const auth = socket.handshake.auth || {};
  const id = typeof auth.token === 'string' ? state.tokens.get(auth.token) : undefined;
  if (id === undefined) {
    log('socket refused');
    const err = new Error('unauthorized');
    err.data = { code: 401 };  // the data a refusal carries beside its message
    return next(err);
  }
  socket.data.userId = id;
  next();
});

function roomOf(payload) {
  if (!payload || typeof payload !== 'object' || Array.isArray(payload)) return null;
  if (typeof payload.room !== 'string' || payload.room.length === 0 || payload.room.length > 128) return null;
  return payload.room;
}

// Acknowledges as scripted: "ok" by default, a non-ok status, no answer, or a late one.
function answer(event, ack, body) {
  if (typeof ack !== 'function') return;
  const f = faults.socket || {};
  const applies = !Array.isArray(f.events) || f.events.includes(event);
  if (applies && f.ack === 'drop') return;
  const reply = applies && f.ack === 'fail' && body.status === 'ok' ? { status: 'error' } : body;
  const delay = applies ? Number(f.ackDelayMs || 0) : 0;
  if (delay > 0) setTimeout(() => ack(reply), delay);
  else ack(reply);
}

// under the programs' own limit, which counts the envelope the relay adds
const kMaxNesting = 60;

// Whether arrays and objects nest deeper than `limit`, walked without recursion.
function nestsDeeperThan(value, limit) {
  const stack = [[value, 1]];
  while (stack.length) {
    const [v, depth] = stack.pop();
    if (v === null || typeof v !== 'object') continue;
    if (depth > limit) return true;
    for (const k of Object.keys(v)) stack.push([v[k], depth + 1]);
  }
  return false;
}

function relayAllowed(event) {
  const f = faults.socket || {};
  const applies = !Array.isArray(f.events) || f.events.includes(event);
  return !(applies && f.dropRelay);
}

io.on('connection', (socket) => {
  const userId = socket.data.userId;
  // whatever a member sends, a fault in one handler must not end the service for every match
  const on = socket.on.bind(socket);
  socket.on = (event, handler) => on(event, (...a) => {
    try {
      handler(...a);
    } catch (e) {
      console.error('online-service:', event, 'from', userId, 'failed:', e && e.message);
    }
  });
  log('socket connected', userId);

  socket.on('game:join', (payload, ack) => {
    const room = roomOf(payload);
    if (!room) return answer('game:join', ack, { status: 'error', message: 'room needed' });
    const members = state.rooms.get(room);
    if (!members || !members.has(userId)) return answer('game:join', ack, { status: 'forbidden' });
    socket.join(room);
    answer('game:join', ack, { status: 'ok', room });
    if (relayAllowed('game:join')) socket.to(room).emit('game:join', { user: { id: userId }, data: { room } });
    // a member that left after taking the quit win while this one was away: it learns of it now
    const gone = (departures.get(room) || []).filter((d) => d.userId !== userId);
    for (const d of gone) socket.emit('game:out', { user: { id: d.userId }, data: { room, quitWin: true } });
    if (gone.length) departures.delete(room);
  });

  // Game messages are relayed as they came, within the room; the "game:seq" announcements of the
  // resend layer travel apart so that a reader of game messages never sees them.
  for (const event of ['game:play', 'game:seq']) {
    socket.on(event, (payload, ack) => {
      const room = roomOf(payload);
      if (!room || !socket.rooms.has(room)) return answer(event, ack, { status: 'error', message: 'not in room' });
      const data = (payload.data && typeof payload.data === 'object') ? payload.data : {};
      // relaying walks the whole value: far deeper than any game sends would exhaust the stack
      if (nestsDeeperThan(data, kMaxNesting)) {
        log(event, 'from', userId, 'nests deeper than', kMaxNesting, 'levels: refused');
        return answer(event, ack, { status: 'error', message: 'too deep' });
      }
      if (relayAllowed(event)) socket.to(room).emit(event, { user: { id: userId }, data });
      answer(event, ack, { status: 'ok' });
    });
  }

  socket.on('game:out', (payload, ack) => {
    const room = roomOf(payload);
    if (!room) return answer('game:out', ack, { status: 'error', message: 'room needed' });
    if (socket.rooms.has(room)) {
      const quitWin = payload.quitWin === true;
      const data = quitWin ? { room, quitWin } : { room };
      const othersHere = (io.of('/').adapter.rooms.get(room) || new Set()).size > 1;
      if (relayAllowed('game:out')) socket.to(room).emit('game:out', { user: { id: userId }, data });
      socket.leave(room);
      // the other member is away: kept for it until it joins again (or leaves, or a new match)
      if (quitWin && !othersHere && state.rooms.has(room)) departures.set(room, [{ userId }]);
      else if (!quitWin) departures.delete(room);
    }
    answer('game:out', ack, { status: 'ok' });
  });

  socket.on('disconnect', (reason) => log('socket disconnected', userId, reason));
});

// ---- start --------------------------------------------------------------------------------------

loadState();
server.listen(port, '127.0.0.1', () => {
  const actual = server.address().port;
  if (!socketUrl) socketUrl = `${tlsCert ? 'wss' : 'ws'}://127.0.0.1:${actual}`;
  process.stdout.write(`${actual}\n`);
});
server.on('error', (err) => {
  console.error('online-service:', err.message);
  process.exit(1);
});

if (args['exit-with-stdin']) {
  process.stdin.on('end', () => process.exit(0));
  process.stdin.on('error', () => process.exit(0));
  process.stdin.resume();
}
process.on('SIGTERM', () => process.exit(0));
