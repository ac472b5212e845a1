gen() {  # gen FILE SEED TESTS MIN_N MAX_N: tests with random densities unless n > 30 (then 1/2)
  [ -s "$1" ] || python3 - "$@" <<'PY'
import random, sys
path, seed, tests, lo, hi = sys.argv[1], *map(int, sys.argv[2:])
random.seed(seed)
with open(path, "w") as f:
    f.write(f"{tests}\n")
    for _ in range(tests):
        n = random.randint(lo, hi)
        p = 0.5 if n > 30 else random.random()
        pairs = [(u, v) for u in range(1, n + 1) for v in range(u + 1, n + 1)]
        edges = [e for e in pairs if random.random() < p]
        f.write(f"{n} {len(edges)} 30\n")
        f.write(" ".join(str(random.randrange(1 << 30)) for _ in range(n)) + "\n")
        f.writelines(f"{u} {v}\n" for u, v in edges)
PY
}
gen "$WORK/clique40.txt" 1103 1 40 40
gen "$WORK/clique28.txt" 1106 1 28 28
gen "$WORK/clique-small.txt" 1101 20000 0 16
for program in clique_reference clique_pooled clique_pivoting; do
  measure "n = 40, edge probability 1/2" "$WORK/clique40.txt" $program
done
for program in clique_reference clique_pooled clique_subsets clique_pivoting; do
  measure "n = 28, random density" "$WORK/clique28.txt" $program
done
for program in clique_reference clique_pooled clique_subsets clique_pivoting; do
  measure "20000 tests, n up to 16" "$WORK/clique-small.txt" $program
done
