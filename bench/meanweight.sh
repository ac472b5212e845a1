input=$WORK/meanweight.txt
[ -s "$input" ] || python3 - "$input" <<'PY'
import random, sys
random.seed(4101)
n = q = 200000
with open(sys.argv[1], "w") as f:
    f.write(f"{n} {q}\n")
    f.writelines(f"{random.randint(0, 10**9)} {random.randint(1, 10**6)}\n" for _ in range(n))
    f.writelines(f"{random.randint(0, 10**9)}\n" for _ in range(q))
PY
measure "n = q = 2e5" "$input" meanweight_reference
