// How much adaptive prediction of one decision a compile may do. A faulty if
// whose else could go to another if is predicted over everything up to its
// fault, at a cost that grows steeply with the ifs nested around it; past
// the budget the caller's own choice stands instead.
//
// The work is what the predictions would do starting from an empty cache:
// each configuration followed along a state, and each one reached on a
// token, which costs more. The decision's DFA is shared by every compile,
// so a step of it that another compile made is charged what making it cost,
// once per compile: the same text always does the same work, and so always
// gets the same messages. Full-context predictions are never cached, and
// have a budget of their own: a warm compile pays only for them.
const REACHED_WEIGHT = 4;

// The corpus's faulty programs need at most about 50,000 and 100,000.
const BUDGET = { fullContext: 55_000, dfa: 110_000 };

// What making each start state and edge of a DFA cost: keyed by the DFA
// (its start) or by the state an edge leaves, then by the edge's token.
const madeFor = new WeakMap();
const START = "start";

class PastBudget extends Error {}

export class PredictionBudget {
    constructor(budget = BUDGET) {
        this.left = { ...budget };
        this.charged = new Map();
    }

    // The parts of a DFA this compile has used, of one owner.
    used(owner) {
        if (!this.charged.has(owner)) this.charged.set(owner, new Set());
        return this.charged.get(owner);
    }

    // Charges what making a part of the DFA cost, the first time this
    // compile uses it.
    charge(owner, key) {
        const used = this.used(owner);
        if (used.has(key)) return;
        used.add(key);
        this.spend(madeFor.get(owner)?.get(key) ?? 0, false);
    }

    spend(work, fullContext) {
        const pool = fullContext ? "fullContext" : "dfa";
        this.left[pool] -= work;
        if (this.left[pool] < 0) throw new PastBudget();
    }

    spent() {
        return this.left.fullContext < 0 || this.left.dfa < 0;
    }

    // Bounds the predictions of `decision` by `parser`: gives
    // `within(predict, fallback)`, which returns `predict()`, or `fallback`
    // once this budget is spent.
    bounding(parser, decision) {
        const simulator = parser._interp;
        const dfa = simulator.decisionToDFA[decision];
        let counting = false;
        let made = 0;
        const spend = (work, fullContext) => {
            if (!counting) return;
            if (!fullContext) made += work;
            this.spend(work, fullContext);
        };
        // Records what making a part cost, and that this compile used it.
        const making = (owner, key, make) => {
            const before = made;
            const part = make();
            if (!madeFor.has(owner)) madeFor.set(owner, new Map());
            madeFor.get(owner).set(key, made - before);
            this.used(owner).add(key);
            return part;
        };
        const [step, reach, existing, target, start] = ["closure_", "computeReachSet", "getExistingTargetState",
            "computeTargetState", "computeStartState"].map((name) => simulator[name].bind(simulator));
        Object.assign(simulator, {
            closure_: (config, configs, busy, collect, fullContext, depth, eofAsEpsilon) => {
                spend(1, fullContext);
                return step(config, configs, busy, collect, fullContext, depth, eofAsEpsilon);
            },
            computeReachSet: (closure, token, fullContext) => {
                const reached = reach(closure, token, fullContext);
                spend(REACHED_WEIGHT * (reached?.items.length ?? 0), fullContext);
                return reached;
            },
            getExistingTargetState: (from, token) => {
                const to = existing(from, token);
                if (to !== null && counting) this.charge(from, token);
                return to;
            },
            computeTargetState: (of, from, token) => (counting
                ? making(from, token, () => target(of, from, token))
                : target(of, from, token)),
            computeStartState: (state, context, fullContext) => (counting && !fullContext
                ? making(dfa, START, () => start(state, context, fullContext))
                : start(state, context, fullContext)),
        });
        return (predict, fallback) => {
            if (this.spent()) return fallback;
            counting = true;
            try {
                if (dfa.s0) this.charge(dfa, START);
                return predict();
            } catch (failure) {
                if (failure instanceof PastBudget) return fallback;
                throw failure;
            } finally {
                counting = false;
            }
        };
    }
}
