#!/usr/bin/env python3
"""Runs clang-tidy on every C++ source of the repository, in parallel, and prints each finding once.

The sources come from three compile databases that scripts/lint.sh configures under BUILD:
  native/  the host build with the tests, the desktop program, the tools and the benchmarks;
  fuzz/    the libFuzzer targets' own project (clang);
  web/     the Emscripten build, for the sources only it compiles (the web front end): their
           commands are given to clang-tidy as em++ would run clang, with em++'s target, sysroot
           and definitions (`em++ --cflags`), so they are checked against the page's own libc++
           and Emscripten headers.
A source that none of them compiles is itself a finding, so that nothing escapes unseen; the
sources of a folder named must_not_compile/ are left out: the tests that build them expect the
compiler to refuse them.

A source found clean is remembered under BUILD/tidy-cache by a digest of everything its result
depends on (the tool, the configuration, its command, its text, every header of the repository and
the installed packages); a later run checks again only what changed. Sources with findings are
never remembered. Ends with one closing line; exits 1 on a finding.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import time

ROOT = os.path.realpath(os.path.join(os.path.dirname(__file__), '..'))
# Sources written to be refused by the compiler, for the tests that prove it refuses them.
REFUSED = re.compile(r'(^|/)must_not_compile/')
FINDING = re.compile(r'^(?P<path>[^\s:][^:]*):(?P<line>\d+):(?P<col>\d+): (?P<level>warning|error): '
                     r'(?P<message>.*?)(?: \[(?P<check>[^\]]+)\])?$')


def relative(path, directory=ROOT):
    """The repository path of a file, seen through the build's layer links; None outside it."""
    real = os.path.realpath(os.path.join(directory, path))
    rel = os.path.relpath(real, ROOT)
    return None if rel.startswith('..') or rel.startswith('build' + os.sep) else rel


def arguments_of(entry):
    if 'arguments' in entry:
        return list(entry['arguments'])
    return shlex.split(entry['command'])


def inline_response_files(args, directory):
    """Emscripten's CMake passes the include folders in response files: spelled out for clang-tidy."""
    out = []
    for arg in args:
        if arg.startswith('@') and os.path.isfile(os.path.join(directory, arg[1:])):
            with open(os.path.join(directory, arg[1:]), encoding='utf-8') as f:
                out.extend(shlex.split(f.read()))
        else:
            out.append(arg)
    return out


def load(path):
    if not os.path.isfile(path):
        sys.exit(f'lint: no compile database at {path}')
    with open(path, encoding='utf-8') as f:
        return json.load(f)


def merged_database(build, emscripten_flags):
    """One entry per repository source: the native build's, the fuzz targets', then the web build's."""
    entries = {}
    for name in ('native', 'fuzz', 'web'):
        for entry in load(os.path.join(build, name, 'compile_commands.json')):
            directory = entry['directory']
            source = relative(entry['file'], directory)
            if source is None or source in entries:
                continue
            args = arguments_of(entry)
            if name == 'web':
                args = ['clang++'] + emscripten_flags + inline_response_files(args[1:], directory)
            entries[source] = {'directory': directory, 'file': os.path.join(ROOT, source), 'arguments': args}
    return entries


def counted(n):
    return f'{n} source' + ('' if n == 1 else 's')


def digest(*parts):
    h = hashlib.sha256()
    for part in parts:
        h.update(part if isinstance(part, bytes) else part.encode('utf-8'))
        h.update(b'\0')
    return h.hexdigest()


def read_bytes(path):
    with open(path, 'rb') as f:
        return f.read()


def environment_digest(tidy, headers):
    """What every source's result depends on besides its own text and command."""
    version = subprocess.run([tidy, '--version'], capture_output=True, text=True).stdout
    packages = subprocess.run(['dpkg-query', '-W'], capture_output=True, text=True).stdout \
        if shutil.which('dpkg-query') else ''
    parts = [version, read_bytes(os.path.join(ROOT, '.clang-tidy')), packages]
    for header in sorted(headers):
        parts += [header, read_bytes(os.path.join(ROOT, header))]
    return digest(*parts)


def tidy_one(tidy, database, source, timeout):
    """The findings of one source, as (path, line, column, text) tuples, and the seconds it took."""
    start = time.monotonic()
    findings = tidy_findings(tidy, database, source, timeout)
    return findings, time.monotonic() - start


def tidy_findings(tidy, database, source, timeout):
    try:
        run = subprocess.run([tidy, '-p', database, '--quiet', os.path.join(ROOT, source)],
                             capture_output=True, text=True, timeout=timeout, cwd=ROOT)
    except subprocess.TimeoutExpired:
        return [(source, 0, 0, f'clang-tidy took more than {timeout} s on it [lint-timeout]')]
    findings = []
    for line in (run.stdout + run.stderr).splitlines():
        m = FINDING.match(re.sub(r'\x1b\[[0-9;]*m', '', line))
        if not m:
            continue
        path = relative(m['path']) or m['path']
        check = (m['check'] or 'clang-diagnostic-error').replace(',-warnings-as-errors', '')
        findings.append((path, int(m['line']), int(m['col']), f"{m['level']}: {m['message']} [{check}]"))
    if run.returncode != 0 and not findings:
        tail = ' '.join((run.stderr or run.stdout).strip().splitlines()[-1:])
        findings.append((source, 0, 0, f'clang-tidy failed (exit {run.returncode}): {tail} [lint-failure]'))
    return findings


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--build', required=True, help='the folder with native/, fuzz/ and web/')
    parser.add_argument('--tidy', default='clang-tidy')
    parser.add_argument('--emscripten-flags', default='', help="em++ --cflags")
    parser.add_argument('--jobs', type=int, default=os.cpu_count() or 2)
    parser.add_argument('--timeout', type=int, default=600, help='seconds for one source at most')
    parser.add_argument('--sources', required=True, help='a file listing every source, one a line')
    parser.add_argument('--headers', required=True, help='a file listing every header, one a line')
    parser.add_argument('--only', nargs='*', default=None, help='check only these sources')
    options = parser.parse_args()

    with open(options.sources, encoding='utf-8') as f:
        sources = [s for s in f.read().split('\n') if s]
    with open(options.headers, encoding='utf-8') as f:
        headers = [h for h in f.read().split('\n') if h]
    entries = merged_database(options.build, shlex.split(options.emscripten_flags))
    tidy_dir = os.path.join(options.build, 'tidy')
    os.makedirs(tidy_dir, exist_ok=True)
    with open(os.path.join(tidy_dir, 'compile_commands.json'), 'w', encoding='utf-8') as f:
        json.dump(list(entries.values()), f, indent=1)

    findings = set()
    wanted = sources if options.only is None else [s for s in sources if s in set(options.only)]
    refused = [s for s in wanted if REFUSED.search(s)]
    wanted = [s for s in wanted if not REFUSED.search(s)]
    for source in wanted:
        if source not in entries:
            findings.add((source, 0, 0, 'no build compiles this source, so nothing checks it [lint-coverage]'))
    todo = [s for s in wanted if s in entries]

    cache = os.path.join(options.build, 'tidy-cache')
    os.makedirs(cache, exist_ok=True)
    common = environment_digest(options.tidy, headers)
    keys = {s: digest(common, json.dumps(entries[s]), read_bytes(os.path.join(ROOT, s))) for s in todo}
    remembered = [s for s in todo if os.path.exists(os.path.join(cache, keys[s]))]
    run = [s for s in todo if s not in set(remembered)]
    # The longest first, by the times of the last run, so that no long one is left to the end alone.
    durations_path = os.path.join(cache, 'durations.json')
    durations = json.load(open(durations_path, encoding='utf-8')) if os.path.exists(durations_path) else {}
    run.sort(key=lambda s: -durations.get(s, 0))
    print(f'tidy: {counted(len(todo))} ({len(refused)} more written not to compile are left out), '
          f'{len(remembered)} unchanged since they were found clean, {len(run)} to check with {options.jobs} jobs',
          flush=True)

    done = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, options.jobs)) as pool:
        futures = {pool.submit(tidy_one, options.tidy, tidy_dir, s, options.timeout): s for s in run}
        for future in concurrent.futures.as_completed(futures):
            source = futures[future]
            found, durations[source] = future.result()
            if found:
                findings.update(found)
            else:
                with open(os.path.join(cache, keys[source]), 'w', encoding='utf-8') as f:
                    f.write(source + '\n')
            done += 1
            if done * 10 // len(run) != (done - 1) * 10 // len(run):  # every tenth
                print(f'tidy: {done} of {len(run)} checked', flush=True)

    with open(durations_path, 'w', encoding='utf-8') as f:
        json.dump(durations, f, indent=0, sort_keys=True)

    for path, line, col, text in sorted(findings):
        print(f'{path}:{line}:{col}: {text}' if line else f'{path}: {text}')
    files = len({f[0] for f in findings})
    if findings:
        print(f'clang-tidy: {len(findings)} finding{"" if len(findings) == 1 else "s"} in {files} '
              f'file{"" if files == 1 else "s"}, of {counted(len(todo))}')
    else:
        print(f'clang-tidy: {counted(len(todo))}, no finding')
    return 1 if findings else 0


if __name__ == '__main__':
    sys.exit(main())
