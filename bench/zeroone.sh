input=$WORK/zeroone.txt
[ -s "$input" ] || python3 - "$input" <<'PY'
import random, sys
random.seed(5101)
with open(sys.argv[1], "w") as f:
    f.write("100000\n")
    for _ in range(100000):
        k = random.choice([3, 4, 7, 10, 1000, random.randint(2, 10**6)])
        f.write(f"{random.randint(1, 10**18)} {k}\n")
PY
measure "1e5 pairs, n up to 1e18" "$input" zeroone_reference
