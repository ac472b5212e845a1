blocks=$WORK/keystroke_blocks.txt
[ -s "$blocks" ] || python3 - "$blocks" <<'PY'
import random, sys
random.seed(2104)
n = q = 2000
with open(sys.argv[1], "w") as f:
    f.write(f"{n} {q} 0 0\n")
    f.write(" ".join(str(random.randint(1, 3)) for _ in range(n)) + "\n")
    for _ in range(q):
        l = random.randint(1, n)
        f.write(f"{l} {random.randint(l, n)}\n")
PY
measure "n 2000, 2000 random queries (block mode)" "$blocks" keystroke_reference

single=$WORK/keystroke_single.txt
[ -s "$single" ] || python3 - "$single" <<'PY'
import random, sys
random.seed(2105)
n = 2000
with open(sys.argv[1], "w") as f:
    f.write(f"{n} 1 0 0\n")
    f.write(" ".join(str(random.randint(1, 3)) for _ in range(n)) + "\n")
    f.write(f"1 {n}\n")
PY
measure "n 2000, one query 1 2000 (direct)" "$single" keystroke_reference

small=$WORK/keystroke_small.txt
[ -s "$small" ] || python3 - "$small" <<'PY'
import random, sys
random.seed(2106)
n, q = 200, 200000
with open(sys.argv[1], "w") as f:
    f.write(f"{n} {q} 0 0\n")
    f.write(" ".join(str(random.randint(1, 3)) for _ in range(n)) + "\n")
    for _ in range(q):
        l = random.randint(1, n)
        f.write(f"{l} {random.randint(l, n)}\n")
PY
measure "n 200, 2e5 queries (full precalc)" "$small" keystroke_reference

ones=$WORK/keystroke_ones.txt
[ -s "$ones" ] || python3 - "$ones" <<'PY'
import random, sys
random.seed(2107)
n, q = 2000, 200000
with open(sys.argv[1], "w") as f:
    f.write(f"{n} {q} 0 0\n" + "1 " * n + "\n")
    for _ in range(q):
        l = random.randint(1, n)
        f.write(f"{l} {random.randint(l, n)}\n")
PY
measure "2000 ones, 2e5 queries (equal)" "$ones" keystroke_reference
measure "2000 ones, 2e5 queries" "$ones" keystroke_ones

mixed=$WORK/keystroke_mixed.txt
[ -s "$mixed" ] || python3 - "$mixed" <<'PY'
import random, sys
random.seed(2108)
n, q = 2000, 200000
a = ["1"] * n
a[777] = "2"
with open(sys.argv[1], "w") as f:
    f.write(f"{n} {q} 0 0\n" + " ".join(a) + "\n")
    for _ in range(q):
        l = random.randint(1, 778)
        f.write(f"{l} {random.randint(778, n)}\n")
PY
measure "2000 ones and a 2, 2e5 queries (divider)" "$mixed" keystroke_reference
measure "2000 ones and a 2, 2e5 queries" "$mixed" keystroke_mixed

plain=$WORK/keystroke_plain.txt
[ -s "$plain" ] || python3 - "$plain" <<'PY'
import random, sys
random.seed(2101)
n, q = 10**6, 50
with open(sys.argv[1], "w") as f:
    f.write(f"{n} {q} 0 0\n")
    f.write(" ".join(str(random.randint(1, 10**9)) for _ in range(n)) + "\n")
    for _ in range(q):
        l = random.randint(1, 1000)
        f.write(f"{l} {random.randint(n - 1000, n)}\n")
PY
measure "n 1e6, 50 queries of ~1e6 values" "$plain" keystroke_plain
