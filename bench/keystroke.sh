# gen NAME SEED N Q VALUES LEFT: a keystroke input with random values 1..VALUES (0: all ones, -p:
# ones with a 2 at 0-based p) and q random queries; LEFT = 1 draws l and r anywhere, LEFT = -p
# makes every query hold position p, LEFT = 0 asks the one query 1 n.
gen() {
  local input=$WORK/keystroke_$1.txt
  [ -s "$input" ] || python3 - "$input" "${@:2}" <<'PY'
import random, sys
path, seed, n, q, values, left = sys.argv[1], *map(int, sys.argv[2:])
random.seed(seed)
if values > 0:
    a = [random.randint(1, values) for _ in range(n)]
else:
    a = [1] * n
    if values < 0:
        a[-values] = 2
with open(path, "w") as f:
    f.write(f"{n} {q} 0 0\n" + " ".join(map(str, a)) + "\n")
    for _ in range(q):
        if left == 0:
            l, r = 1, n
        elif left < 0:
            l = random.randint(1, -left + 1)
            r = random.randint(-left + 1, n)
        else:
            l = random.randint(1, n)
            r = random.randint(l, n)
        f.write(f"{l} {r}\n")
PY
  echo "$input"
}

blocks=$(gen blocks 2104 2000 2000 3 1)
measure "n 2000, 2000 random queries (block mode)" "$blocks" keystroke_reference
measure "n 2000, one query 1 2000 (direct)" "$(gen single 2105 2000 1 3 0)" keystroke_reference
measure "n 200, 2e5 queries (full precalc)" "$(gen small 2106 200 200000 3 1)" keystroke_reference
ones=$(gen ones 2107 2000 200000 0 1)
measure "2000 ones, 2e5 queries (equal)" "$ones" keystroke_reference
measure "2000 ones, 2e5 queries" "$ones" keystroke_ones
mixed=$(gen mixed 2108 2000 200000 -777 -777)
measure "2000 ones and a 2, 2e5 queries (divider)" "$mixed" keystroke_reference
measure "2000 ones and a 2, 2e5 queries" "$mixed" keystroke_mixed
plain=$(gen plain 2101 1000000 200 1000000000 1)
measure "n 1e6, 200 queries of random lengths" "$plain" keystroke_plain
