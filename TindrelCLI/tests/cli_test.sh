#!/usr/bin/env bash
# End-to-end checks of the tindrel command: output forms, exit statuses, standard input handling.
set -uo pipefail
tindrel=${TINDREL:?set TINDREL to the tindrel binary}
passed=0
failed=0

check() { # name, expected, actual
  if [ "$2" == "$3" ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    printf 'FAIL %s\n  expected: %q\n  actual:   %q\n' "$1" "$2" "$3"
  fi
}

contains() { # name, needle, haystack
  case "$3" in
    *"$2"*) passed=$((passed + 1)) ;;
    *) failed=$((failed + 1)); printf 'FAIL %s: %q not in output\n' "$1" "$2" ;;
  esac
}

out=$(printf 'eyJ1c2VyIjoiYWRhIn0=' | "$tindrel" inspect --json); status=$?
check "json exit" 0 "$status"
check "json shape" '["base64","json"]' "$(printf '%s' "$out" | python3 -c 'import json,sys; print(json.dumps(json.load(sys.stdin)["shape"],separators=(",",":")))')"

out=$("$tindrel" inspect --sample); status=$?
check "sample exit" 0 "$status"
contains "sample shape" "jwt → json" "$out"
contains "sample risk" "Risk: warning" "$out"
contains "sample next step" "Reject this token — it has expired." "$out"
check "no colour when piped" "" "$(printf '%s' "$out" | grep -c $'\x1b' | grep -v '^0$')"

out=$("$tindrel" inspect 'plain words'); status=$?
check "unrecognised exit" 1 "$status"
check "unrecognised text" "Not recognized" "$out"

# Standard input is taken byte for byte: surrounding blanks stay in the input, bad UTF-8 becomes U+FFFD.
out=$(printf '  \xff  ' | "$tindrel" inspect --json | python3 -c 'import json,sys; print(ascii(json.load(sys.stdin)["input"]))')
check "stdin bytes" "'  \ufffd  '" "$out"

out=$(printf 'eyJ1c2VyIjoiYWRhIn0=\r\nnope\n\nWzEsMiwzXQ==\n' | "$tindrel" inspect --each-line --json); status=$?
check "each-line exit" 0 "$status"
check "each-line count" 4 "$(printf '%s\n' "$out" | wc -l)"
check "each-line shapes" "base64,json|-|-|base64,json" "$(printf '%s\n' "$out" | python3 -c '
import json,sys
print("|".join(",".join(json.loads(l)["shape"]) or "-" for l in sys.stdin))')"

# Enough lines to be spread over several workers: each answer still comes out on its own line's row.
out=$(python3 -c 'import base64; [print(base64.b64encode(b"line number %d" % i).decode()) for i in range(2000)]' |
  "$tindrel" inspect --each-line --json | python3 -c '
import json,sys
print(sum(json.loads(l)["finalValue"] == "line number %d" % i for i, l in enumerate(sys.stdin)))')
check "each-line keeps the order of many lines" 2000 "$out"

"$tindrel" inspect --each-line /nonexistent/file >/dev/null 2>/tmp/tindrel-cli-err; status=$?
check "missing file exit" 2 "$status"
check "missing file message" 1 "$(wc -l </tmp/tindrel-cli-err)"

"$tindrel" inspect --bogus >/dev/null 2>&1; check "usage error exit" 2 $?
"$tindrel" >/dev/null 2>&1; check "no command exit" 2 $?
"$tindrel" --help >/dev/null; check "help exit" 0 $?
check "version" "tindrel" "$("$tindrel" --version | cut -d' ' -f1)"

out=$(LC_ALL=C "$tindrel" inspect --markdown --sample); status=$?
check "markdown exit" 0 "$status"
check "markdown title" "# JWT — Expired" "$(printf '%s\n' "$out" | head -1)"
contains "markdown path" '**Decode path:** `jwt → json`' "$out"
contains "markdown next step" "- Reject this token — it has expired." "$out"
"$tindrel" inspect --markdown --json x >/dev/null 2>&1; check "markdown excludes json" 2 $?

# With no model server the explanation comes from the templates and says so on stderr.
token=$("$tindrel" inspect --sample --json | python3 -c 'import json,sys; print(json.load(sys.stdin)["input"])')

# "-" names standard input, as an absent TEXT does.
out=$(printf '%s' "$token" | "$tindrel" inspect -); status=$?
check "inspect - exit" 0 "$status"
contains "inspect - shape" "jwt → json" "$out"
check "inspect - reads what inspect TEXT reads" "$("$tindrel" inspect "$token")" "$out"
out=$(TINDREL_MODEL_URL=http://127.0.0.1:9 "$tindrel" explain "$token" 2>/tmp/tindrel-cli-source); status=$?
check "explain exit" 0 "$status"
check "explain source" "deterministic" "$(cat /tmp/tindrel-cli-source)"
contains "explain text" "JWT" "$out"
out=$(printf 'eyJ1c2VyIjoiYWRhIn0=' | TINDREL_MODEL_URL=http://localhost:9 "$tindrel" ask 'What is it?' 2>/dev/null); status=$?
check "ask exit" 0 "$status"
check "ask answers" "1" "$([ -n "$out" ] && echo 1)"

# --no-model and TINDREL_NO_MODEL=1 contact nothing, not even a server that was named.
connections=$(mktemp)
python3 - "$connections" <<'PY' &
import socket, sys
listener = socket.socket()
listener.bind(("127.0.0.1", 0))
listener.listen(16)
with open(sys.argv[1], "w") as log:
    log.write("%d\n" % listener.getsockname()[1])
while True:
    connection, _ = listener.accept()
    with open(sys.argv[1], "a") as log:
        log.write("connection\n")
    connection.close()
PY
listener=$!
for _ in $(seq 50); do [ -s "$connections" ] && break; sleep 0.1; done
listening=http://127.0.0.1:$(head -1 "$connections")
while IFS='|' read -r no_model flag command; do
  # shellcheck disable=SC2086  # $command holds the subcommand and its question as separate words
  out=$(TINDREL_MODEL_URL=$listening TINDREL_NO_MODEL=$no_model "$tindrel" $command $flag "$token" </dev/null 2>/tmp/tindrel-cli-source); status=$?
  check "$command $flag TINDREL_NO_MODEL=$no_model exit" 0 "$status"
  check "$command $flag TINDREL_NO_MODEL=$no_model source" "deterministic" "$(cat /tmp/tindrel-cli-source)"
done <<'CASES'
|--no-model|explain
|--no-model|ask why
0|--no-model|explain
1||explain
1||ask why
CASES
check "no connection without a model" 0 "$(grep -c connection "$connections")"
TINDREL_MODEL_URL=$listening "$tindrel" explain "$token" >/dev/null 2>&1
check "the named server is contacted otherwise" 1 "$(grep -q connection "$connections" && echo 1)"
# libcurl is mapped only by a command that contacts a model server; LD_DEBUG=libs logs on stderr every
# library the loader looks for.
maps_curl() { [ "$(LD_DEBUG=libs "$tindrel" "$@" 2>&1 >/dev/null | grep -c 'libcurl\.so')" -gt 0 ] && echo yes || echo no; }
check "libcurl loaded by inspect, explain" "no, yes" \
  "$(maps_curl inspect "$token"), $(TINDREL_MODEL_URL=$listening maps_curl explain "$token")"
kill "$listener"
rm -f "$connections"

# Layered inputs peel fully: input, expected exit status, expected shape.
while IFS='|' read -r input expected_status expected_shape; do
  out=$(printf '%s' "$input" | "$tindrel" inspect --json); status=$?
  check "status of $input" "$expected_status" "$status"
  check "shape of $input" "$expected_shape" "$(printf '%s' "$out" | python3 -c 'import json,sys; print(",".join(json.load(sys.stdin)["shape"]))')"
done <<'CASES'
%257B%2522user%2522%253A%2522ada%2522%257D|0|url,url,json
{&quot;user&quot;:&quot;ada&quot;}|0|htmlEntities,json
caf\u00e9 \x41|0|unicodeEscape
68656c6c6f20776f726c64|0|hex
35353065383430302d653239622d343164342d613731362d343436363535343430303030|0|hex,uuid
NBSWY3DPEB3W64TMMQ======|0|base32
StV1DL6CwTryKyV|0|base58
  1700000000|0|unixTimestamp
1700000000123|0|unixTimestamp
550E8400-E29B-41D4-A716-446655440000|0|uuid
fish & chips|1|
999999999|1|
CASES

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TINDREL_MODEL_URL=http://127.0.0.1:9 # no model: explanations come from the templates

# Text from the input reaches a terminal with its controls spelled out, our own colours intact;
# piped, or with --raw, it is written byte for byte. The JWT carries controls in its header and payload.
evil_jwt=eyJhbGciOiJIUzI1Nlx1MDAxYl0wO3RcdTAwMDciLCJ0eXAiOiJKV1QifQ.eyJzdWIiOiJcdTAwMWJbMkpcdTIwMmUiLCJleHAiOjE3MDAwMDAwMDB9.c2lnbmF0dXJlc2lnbmF0dXJl
evil_base64=$(printf '\033]0;pwned-title\007\033[2J\033[31mThis text is plain and long enough\302\233\177\342\201\246' | base64 -w0)
printf '%s\n' "$evil_jwt" >"$work/evil.log"
on_terminal() { script -qec "$(printf '%q ' "$@")" /dev/null </dev/null; }
raw_controls() { LC_ALL=C tr -d '\r\n\t' | LC_ALL=C grep -c $'[\x01-\x09\x0b-\x1f\x7f]\|\xe2\x80\xae\|\xe2\x81\xa6\|\xc2\x9b'; }
while IFS='|' read -r visible command; do
  eval "words=($command)"
  out=$(NO_COLOR=1 on_terminal "$tindrel" "${words[@]}")
  contains "terminal: $command" "$visible" "$out"
  check "terminal, no raw controls: $command" 0 "$(printf '%s' "$out" | raw_controls)"
  check "terminal --raw: $command" 1 "$(NO_COLOR=1 on_terminal "$tindrel" "${words[@]}" --raw | raw_controls)"
  check "piped as it is: $command" "$("$tindrel" "${words[@]}" --raw 2>&1 | od -c)" "$("$tindrel" "${words[@]}" 2>&1 | od -c)"
  check "piped raw controls: $command" 1 "$("$tindrel" "${words[@]}" 2>&1 | raw_controls)"
done <<'CASES'
1. jwt (97%)  JWT (HS256\x1b]0;t\x07)|inspect $evil_jwt
   sub           \x1b[2J\u202e|inspect $evil_jwt
\x1b]0;pwned-title\x07\x1b[2J\x1b[31mThis text is plain and long enough\u009b\x7f\u2066|inspect $evil_base64
- **Algorithm:** HS256\x1b]0;t\x07|inspect --markdown $evil_jwt
JWT (HS256\x1b]0;t\x07)|inspect --each-line $work/evil.log
line 1  JWT  JWT (HS256\x1b]0;t\x07)|scan $work/evil.log
"sub": "\u001b[2J\u202e"|scan --verbose $work/evil.log
JWT (HS256\x1b]0;t\x07)|explain $evil_jwt
JWT (HS256\x1b]0;t\x07)|ask 'Which algorithm?' $evil_jwt
CASES
contains "terminal keeps colour" $'\e[1mjwt\e[0m' "$(on_terminal "$tindrel" inspect "$evil_jwt")"

# A write that fails is an error; a reader that goes away ends the run quietly, as for cat.
for _ in $(seq 3000); do printf 'token %s\n' "$token"; done >"$work/big.log"
for command in "inspect --sample" "inspect --sample --json" "scan $work/big.log" "scan --json $work/big.log" "--help"; do
  read -ra words <<<"$command"
  "$tindrel" "${words[@]}" >/dev/full 2>"$work/err"; status=$?
  check "$command >/dev/full: exit" 2 "$status"
  check "$command >/dev/full: message" "tindrel: cannot write the output: No space left on device" "$(cat "$work/err")"
done
"$tindrel" scan "$work/big.log" 2>"$work/err" | head -1 >/dev/null; status=${PIPESTATUS[0]}
check "closed pipe: exit" 141 "$status"
check "closed pipe: quiet" "" "$(cat "$work/err")"

# Conflicting options and empty arguments are usage errors that name the fault.
while IFS='|' read -r command message; do
  eval "words=($command)"
  "$tindrel" "${words[@]}" </dev/null >/dev/null 2>"$work/err"; status=$?
  check "usage: $command" "2 $message" "$status $(head -1 "$work/err")"
done <<'CASES'
inspect --each-line --markdown x|--markdown excludes --each-line
inspect --sample x|--sample excludes TEXT
inspect --json --raw x|--json excludes --raw
scan --json --verbose|--json excludes --verbose
scan --json --raw|--json excludes --raw
scan ''|PATH: must not be empty
inspect ''|TEXT: must not be empty
inspect --each-line ''|TEXT: must not be empty
explain ''|TEXT: must not be empty
ask '' x|QUESTION: must not be blank
ask ' ' x|QUESTION: must not be blank
ask 'Why?' ''|TEXT: must not be empty
foo|tindrel: foo is not a command; the commands are inspect, scan, explain and ask
--bogus|The following argument was not expected: --bogus
CASES

# Other readings and why the chain stopped: for people under each step and at the end; in the JSON
# document only with --extended, which leaves every standard member as it is.
hex_text=30313233343536373839616263646566 # spells 0123456789abcdef, and has an MD5 digest's length
nested=$(printf 'hello world' | base64 -w0)
for _ in $(seq 12); do nested=$(printf '%s' "$nested" | base64 -w0); done
while IFS='|' read -r input also stopped; do
  out=$("$tindrel" inspect "$input")
  check "also possible: $input" "$also" "$(printf '%s\n' "$out" | grep 'also possible' | head -1)"
  check "stopped: $input" "$stopped" "$(printf '%s\n' "$out" | tail -1)"
done <<CASES
$hex_text|   also possible: Hash (50%)|stopped: nothing else recognised
5d41402abc4b2a76b9719d911017c592||stopped: the last step is final
$nested||stopped: 12 steps, the limit
CASES
members() { python3 -c '
import json,sys
d=json.load(sys.stdin)
print(" ".join(sorted(d)), "/", " ".join(sorted(d["steps"][0])))'; }
check "json members unchanged" "finalValue input recognized shape steps / confidence details kind output summary terminal" \
  "$("$tindrel" inspect --json "$hex_text" | members)"
out=$("$tindrel" inspect --json --extended "$hex_text" | python3 -c '
import json,sys
d=json.load(sys.stdin)
print(json.dumps([d["steps"][0]["alternatives"], d["stopReason"]], separators=(",",":")))')
check "json --extended" '[[{"confidence":0.5,"kind":"hash","summary":"MD5 / MD4 / NTLM digest (128-bit)"}],{"cause":"nothingRecognized","closest":[]}]' "$out"
out=$(printf '%s\n' "$hex_text" 5d41402abc4b2a76b9719d911017c592 | "$tindrel" inspect --each-line --json --extended | python3 -c '
import json,sys
print(",".join(json.loads(l)["stopReason"]["cause"] for l in sys.stdin))')
check "json lines --extended" "nothingRecognized,terminal" "$out"
out=$(printf 'id %s\n' "$hex_text" | "$tindrel" scan --json --extended | python3 -c '
import json,sys
print(json.load(sys.stdin)["findings"][0]["chain"]["steps"][0]["alternatives"][0]["kind"])')
check "scan --json --extended" "hash" "$out"
check "scan --json stays standard" "False" "$(printf 'id %s\n' "$hex_text" | "$tindrel" scan --json | python3 -c '
import json,sys
print("stopReason" in json.load(sys.stdin)["findings"][0]["chain"])')"

# --reading STEP:KIND overrules the engine for that step; a reading that cannot be taken is a usage error.
out=$("$tindrel" inspect --json --reading 1:hash "$hex_text" | python3 -c 'import json,sys; print(",".join(json.load(sys.stdin)["shape"]))')
check "reading taken" "hash" "$out"
contains "reading: the engine's choice is now the alternative" "also possible: Hex (60%)" "$("$tindrel" inspect --reading 1:hash "$hex_text")"
while IFS='|' read -r command message; do
  eval "words=($command)"
  "$tindrel" "${words[@]}" </dev/null >/dev/null 2>"$work/err"; status=$?
  check "reading: $command" "2 $message" "$status $(head -1 "$work/err")"
done <<CASES
inspect --reading 1:uuid $hex_text|tindrel: --reading 1:uuid: step 1 cannot be read as uuid
inspect --reading 3:hash $hex_text|tindrel: --reading 3:hash: the chain ends after 1 step (stopped: nothing else recognised)
inspect --reading 1:hash --reading 1:hex $hex_text|tindrel: --reading: step 1 is given more than one reading
inspect --reading 0:hash $hex_text|--reading: must be STEP:KIND, a step from 1 and a kind such as base64, jwt or unixTimestamp
inspect --reading 1:Hash $hex_text|--reading: must be STEP:KIND, a step from 1 and a kind such as base64, jwt or unixTimestamp
inspect --each-line --reading 1:hash x|--each-line excludes --reading
inspect --extended $hex_text|--extended requires --json
scan --extended|--extended requires --json
CASES

# An unrecognised text hints on stderr at the file it names and at the artifacts scan would find.
printf 'hello\n' >"$work/notes.txt"
embedded="id=550E8400-E29B-41D4-A716-446655440000 token=$token body={\"a\":1}"
while IFS='|' read -r hint command; do
  eval "words=($command)"
  "$tindrel" "${words[@]}" </dev/null >/dev/null 2>"$work/err"; status=$?
  check "hint: $command" "1 $hint" "$status $(grep -v '^deterministic$' "$work/err")"
done <<CASES
tindrel: $work/notes.txt is a file — to read what it holds: tindrel inspect - < $work/notes.txt|inspect $work/notes.txt
tindrel: $work/notes.txt is a file — to read what it holds: tindrel explain - < $work/notes.txt|explain $work/notes.txt
tindrel: $work/notes.txt is a file — to read what it holds: tindrel ask 'Is it old?' - < $work/notes.txt|ask 'Is it old?' $work/notes.txt
3 artifacts inside — try \`tindrel scan\`|inspect '$embedded'
1 artifact inside — try \`tindrel scan\`|explain 'user ada logged in with $token'
|inspect 'plain words'
|inspect $work
CASES
out=$(printf '%s' "$embedded" | "$tindrel" inspect --json 2>&1 >/dev/null)
check "hint for standard input" "3 artifacts inside — try \`tindrel scan\`" "$out"

# A PEM bundle is listed block by block under its step; a single block prints as it always has.
bundle=$(cd "$(dirname "$0")/../../TindrelCore/tests/data/x509/bundle" && pwd)
# Likewise libxml2 (with ICU and liblzma behind it) only for a text read as XML, and libcrypto only
# for a key or certificate.
maps() { [ "$(LD_DEBUG=libs "$tindrel" "${@:2}" 2>&1 >/dev/null | grep -c "$1")" -gt 0 ] && echo yes || echo no; }
check "libxml2 loaded by inspect of a token, of XML" "no, yes" \
  "$(maps 'libxml2\.so' inspect "$token"), $(maps 'libxml2\.so' inspect '<a><b>x</b></a>')"
check "libcrypto loaded by inspect of a token, of a certificate" "no, yes" \
  "$(maps 'libcrypto\.so' inspect "$token"), $(maps 'libcrypto\.so' inspect - <"$bundle/leaf.pem")"
out=$("$tindrel" inspect - <"$bundle/leaf.pem"); status=$?
check "single block exit" 0 "$status"
check "single block lists no bundle" 0 "$(printf '%s\n' "$out" | grep -c 'Bundle:')"
out=$(cat "$bundle/leaf.pem" "$bundle/impostor.pem" "$bundle/root.pem" | "$tindrel" inspect); status=$?
check "bundle exit" 0 "$status"
contains "bundle overview" "   Bundle: 3 blocks, 3 certificates" "$out"
contains "bundle unlinked pair" "link      not issued by #2 — the issuer name matches but the signature does not verify" "$out"
contains "bundle linked pair" "link      issued by #3 — name and signature match" "$out"
contains "bundle fingerprint" "SHA-256   $(openssl x509 -in "$bundle/root.pem" -noout -fingerprint -sha256 | cut -d= -f2)" "$out"
contains "bundle next step" "Replace certificate #2 of the bundle (CN=Tindrel Test Intermediate)" "$out"
links() { python3 -c '
import json, sys
step = json.load(sys.stdin)["steps"][0]
print(",".join(link["status"] for link in step["bundle"]["links"]) if "bundle" in step else "-")'; }
check "bundle json" "-" "$(cat "$bundle/leaf.pem" "$bundle/impostor.pem" "$bundle/root.pem" | "$tindrel" inspect --json | links)"
check "bundle json --extended" "signatureMismatch,linked" \
  "$(cat "$bundle/leaf.pem" "$bundle/impostor.pem" "$bundle/root.pem" | "$tindrel" inspect --json --extended | links)"
system_bundle=/etc/ssl/certs/ca-certificates.crt
if [ -r "$system_bundle" ]; then
  count=$(grep -c -- '-----BEGIN CERTIFICATE-----' "$system_bundle")
  contains "system CA bundle" "Bundle: $count blocks, $count certificates" "$("$tindrel" inspect - <"$system_bundle")"
fi

echo "cli: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
