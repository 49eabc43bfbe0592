// Limits how many native commands run at once: two general slots, one for the
// Modbus register commands, and a one-place gate for ThingsBoard two-way RPCs
// (the server handles one pending RPC per device at a time). Every call may
// name its owner (a session, or a login under way): once the owner has ended,
// its calls are refused before they are sent, its waiting calls are rejected,
// and its running calls give their slots back at once and lose their answers.

export const DISCONNECTED = 'Sesión desconectada';

// The failure of a call whose owner has ended.
export class SessionEnded extends Error {
  constructor() {
    super(DISCONNECTED);
    this.name = 'SessionEnded';
  }
}

const MODBUS_COMMANDS = new Set(['rtu_read_holding_regs', 'rtu_read_input_regs', 'rtu_write_holding_regs']);

// A counting semaphore whose waiters queue first-in-first-out.
class Slots {
  constructor(count) {
    this.free = count;
    this.waiting = [];
  }

  take(owner) {
    if (this.free > 0) {
      this.free -= 1;
      return Promise.resolve();
    }
    return new Promise((resolve, reject) => this.waiting.push({ owner, resolve, reject }));
  }

  // The first waiter receives the slot directly; the free count stays.
  release() {
    const next = this.waiting.shift();
    if (next) next.resolve();
    else this.free += 1;
  }

  rejectWaitingOf(owner, error) {
    const leaving = this.waiting.filter((waiter) => waiter.owner === owner);
    this.waiting = this.waiting.filter((waiter) => waiter.owner !== owner);
    for (const waiter of leaving) waiter.reject(error);
  }
}

// A rejection's text: a text as it is, anything else converted.
export const errorText = (error) => (typeof error === 'string' ? error : String(error?.message ?? error));

export class InvokeQueue {
  constructor(invoke, log = console) {
    this.invoke = invoke;
    this.log = log;
    this.general = new Slots(2);
    this.modbus = new Slots(1);
    this.tbGate = new Slots(1);
    this.running = 0;
    this.calls = new Set();
    this.ended = new WeakSet();
  }

  hasEnded(owner) {
    return owner !== null && typeof owner === 'object' && this.ended.has(owner);
  }

  // `answer` is the caller's outcome; `answered` settles once the native
  // command has (or at once when it was never sent), for whoever must wait
  // for the native side itself.
  send(command, args, { owner = null, gate = false } = {}) {
    const lanes = [...(gate ? [this.tbGate] : []), MODBUS_COMMANDS.has(command) ? this.modbus : this.general];
    const call = { owner, held: [], drop: null };
    this.calls.add(call);
    const answered = this.#send(call, lanes, command, args);
    const answer = new Promise((resolve, reject) => {
      call.drop = reject;
      answered.then(resolve, reject);
    });
    return { answer, answered };
  }

  call(command, args, options) {
    return this.send(command, args, options).answer;
  }

  async #send(call, lanes, command, args) {
    try {
      for (const lane of lanes) {
        await lane.take(call.owner);
        call.held.push(lane);
      }
      // The owner may have ended while the call waited, or as its slot came.
      if (this.hasEnded(call.owner)) throw new SessionEnded();
      return await this.run(command, args);
    } finally {
      this.#giveBack(call);
      this.calls.delete(call);
    }
  }

  #giveBack(call) {
    for (const lane of call.held.splice(0).reverse()) lane.release();
  }

  // A firmware update's serving lasts as long as the device takes to
  // download, and a link's close must never wait behind the calls it ends:
  // neither takes a slot.
  callWithoutSlot(command, args) {
    return this.run(command, args);
  }

  async run(command, args) {
    this.running += 1;
    const started = Date.now();
    this.log.debug(`[api] ▶ ${command}  (activas: ${this.running}, cola http:${this.general.waiting.length} modb:${this.modbus.waiting.length})`);
    try {
      const value = await this.invoke(command, args);
      this.log.debug(`[api] ✓ ${command}  ${Date.now() - started}ms`);
      return value;
    } catch (error) {
      const text = errorText(error);
      this.log.error(`[api] ✗ ${command}  ${Date.now() - started}ms  error: ${text}`);
      throw new Error(text);
    } finally {
      this.running -= 1;
    }
  }

  // Nothing of `owner` is sent from now on; what it still waits for or runs
  // fails at once with "Sesión desconectada" and frees its slots.
  end(owner) {
    this.ended.add(owner);
    const error = new SessionEnded();
    for (const lane of [this.tbGate, this.general, this.modbus]) lane.rejectWaitingOf(owner, error);
    for (const call of this.calls) {
      if (call.owner !== owner) continue;
      this.#giveBack(call);
      call.drop(error);
    }
  }
}
