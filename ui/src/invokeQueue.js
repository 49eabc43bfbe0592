// Limits how many native commands run at once: two general slots, one for the
// Modbus register commands, and a one-place gate for ThingsBoard two-way RPCs
// (the server handles one pending RPC per device at a time).

export const DISCONNECTED = 'Sesión desconectada';

const MODBUS_COMMANDS = new Set(['rtu_read_holding_regs', 'rtu_read_input_regs', 'rtu_write_holding_regs']);

// A counting semaphore whose waiters queue first-in-first-out.
class Slots {
  constructor(count) {
    this.free = count;
    this.waiting = [];
  }

  take() {
    if (this.free > 0) {
      this.free -= 1;
      return Promise.resolve();
    }
    return new Promise((resolve, reject) => this.waiting.push({ resolve, reject }));
  }

  // The first waiter receives the slot directly; the free count stays.
  release() {
    const next = this.waiting.shift();
    if (next) next.resolve();
    else this.free += 1;
  }

  rejectWaiting(error) {
    for (const waiter of this.waiting.splice(0)) waiter.reject(error);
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
  }

  async call(command, args) {
    const slots = MODBUS_COMMANDS.has(command) ? this.modbus : this.general;
    await slots.take();
    try {
      return await this.run(command, args);
    } finally {
      slots.release();
    }
  }

  // A firmware update's serving lasts as long as the device takes to
  // download: holding a slot all that time would hold back every page.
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

  // Runs `call` holding the ThingsBoard gate, whatever its outcome.
  async throughTbGate(call) {
    await this.tbGate.take();
    try {
      return await call();
    } finally {
      this.tbGate.release();
    }
  }

  // Calls holding a slot are left to finish.
  rejectWaiting() {
    for (const slots of [this.general, this.modbus, this.tbGate]) slots.rejectWaiting(new Error(DISCONNECTED));
  }
}
