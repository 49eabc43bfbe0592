// The login under way, from "Conectar" until it has opened its session or
// failed. The user's latest choice wins: a session opened meanwhile (offline
// mode, a loaded file) abandons the login, and each later step of the login
// looks here before it opens a session, tells a listener or touches the
// login screen. What the login has set up so far is undone at once.

let current = null;

// The end of a login whose step succeeded after it was abandoned.
export class LoginAbandoned extends Error {
  constructor() {
    super('login abandoned');
    this.name = 'LoginAbandoned';
  }
}

class LoginAttempt {
  #abandoned = false;
  #undo = new Set();

  get abandoned() {
    return this.#abandoned;
  }

  check() {
    if (this.abandoned) throw new LoginAbandoned();
  }

  // A step's outcome counts only while the login is current: a failure
  // passes on as it came, unless the login was abandoned meanwhile.
  async step(promise) {
    let value;
    try {
      value = await promise;
    } catch (error) {
      this.check();
      throw error;
    }
    this.check();
    return value;
  }

  // `undo` runs if the login is abandoned from now on; the returned function
  // takes it back (the session took over what it undoes, or it was undone).
  onAbandon(undo) {
    this.#undo.add(undo);
    return () => this.#undo.delete(undo);
  }

  finish() {
    this.#undo.clear();
  }

  abandon() {
    this.#abandoned = true;
    const undo = [...this.#undo];
    this.#undo.clear();
    for (const step of undo) step();
  }
}

// The login ended (its session is open, or it failed): nothing is undone.
export function endLogin(attempt) {
  if (current === attempt) current = null;
  attempt.finish();
}

// Abandons the login under way, if any, and undoes what it set up.
export function abandonLogin() {
  const abandoned = current;
  current = null;
  abandoned?.abandon();
}

export function beginLogin() {
  abandonLogin();
  current = new LoginAttempt();
  return current;
}
