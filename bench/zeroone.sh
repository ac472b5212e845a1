input=$WORK/zeroone_in_range.txt
[ -s "$input" ] || python3 - "$input" <<'PY'
import random, sys
random.seed(5101)
with open(sys.argv[1], "w") as f:
    f.write("100000\n")
    for _ in range(100000):
        k = random.choice([3, 4, 7, 10, 1000, random.randint(2, 10**6)])
        # The answer is at most k^len, len being the number of base-k digits of n: redraw n
        # until that bound fits in a signed 64-bit integer, so that no pair is refused.
        while True:
            n = random.randint(1, 10**18)
            length, v = 0, n
            while v:
                length, v = length + 1, v // k
            if k**length < 2**63:
                break
        f.write(f"{n} {k}\n")
PY
measure "1e5 pairs, n up to 1e18, answers in 64 bits" "$input" zeroone_reference
