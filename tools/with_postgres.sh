#!/usr/bin/env bash
# Runs a command with SONARRA_TEST_DATABASE naming a PostgreSQL of its own, which is gone again afterwards.
set -euo pipefail

PG_BIN=$(printf '%s\n' /usr/lib/postgresql/*/bin | sort -V | tail -1)
[[ -x $PG_BIN/initdb ]] || PG_BIN=$(pg_config --bindir)
FOLDER=$(mktemp -d /tmp/sonarra-postgres.XXXXXX)

# PostgreSQL refuses to run as root.
as_owner() {
  if ((EUID == 0)); then
    (cd "$FOLDER" && runuser -u postgres -- "$@")
  else
    "$@"
  fi
}

clean_up() {
  as_owner "$PG_BIN/pg_ctl" stop -D "$FOLDER/data" -m immediate &>/dev/null || true
  rm -rf "$FOLDER"
}
trap clean_up EXIT

password=$(python3 -c 'import secrets; print(secrets.token_hex(16))')
port=$(python3 -c 'import socket; print(socket.create_server(("127.0.0.1", 0)).getsockname()[1])')
echo "$password" >"$FOLDER/password"
((EUID != 0)) || chown -R postgres "$FOLDER"

as_owner "$PG_BIN/initdb" -D "$FOLDER/data" -U sonarra -A scram-sha-256 --pwfile "$FOLDER/password" \
  -E UTF8 --no-locale --no-sync >/dev/null
as_owner "$PG_BIN/pg_ctl" start -w -D "$FOLDER/data" -l "$FOLDER/log" \
  -o "-h 127.0.0.1 -p $port -k '' -c fsync=off -c max_connections=300" >/dev/null || {
  cat "$FOLDER/log" >&2
  exit 1
}

SONARRA_TEST_DATABASE="host=127.0.0.1 port=$port user=sonarra password=$password dbname=postgres" "$@"
