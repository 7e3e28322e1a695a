"""Checks the forge's workflow (.github/workflows/release.yml), which cannot
run here: it is valid YAML, runs on every push and on version tags, and runs
nothing but the project's own scripts (./test.sh always, tools/release.sh on
a tag, after it) and the release upload of dist/.

    python3 release_workflow_check.py WORKFLOW
"""
import sys

import yaml

# What a step may run or use. A new step is a row here, and a reason.
ALLOWED_RUNS = {
    "apt-get update && apt-get install -y --no-install-recommends git ca-certificates",
    "./test.sh",
    "tools/release.sh",
}
ALLOWED_USES = {"actions/checkout@v4", "softprops/action-gh-release@v2"}
ON_TAG = "startsWith(github.ref, 'refs/tags/v')"


def check(path):
    with open(path, encoding="utf-8") as f:
        try:
            workflow = yaml.safe_load(f)
        except yaml.YAMLError as e:
            return [f"not valid YAML: {e}"]
    if not isinstance(workflow, dict):
        return ["not a workflow (no mapping at the top)"]
    faults = []
    triggers = workflow.get("on", workflow.get(True))  # YAML 1.1 reads a bare on as true
    push = (triggers or {}).get("push") or {}
    if push.get("branches") != ["**"]:
        faults.append("it does not run on a push to every branch")
    if push.get("tags") != ["v*"]:
        faults.append("it does not run on version tags v*")
    runs = []
    for name, job in (workflow.get("jobs") or {}).items():
        if job.get("container") != "debian:12":
            faults.append(f"job {name} does not run in Debian 12")
        for step in job.get("steps") or []:
            if "run" in step:
                runs.append((step["run"].strip(), step.get("if")))
                if step["run"].strip() not in ALLOWED_RUNS:
                    faults.append(f"job {name} runs {step['run'].strip()!r}, not one of the project's scripts")
            elif step.get("uses") not in ALLOWED_USES:
                faults.append(f"job {name} uses {step.get('uses')!r}")
            elif step["uses"].startswith("softprops/"):
                if step.get("if") != ON_TAG or (step.get("with") or {}).get("files") != "dist/*":
                    faults.append("the release upload must attach dist/* on a version tag only")
    order = [run for run, _ in runs]
    if ("./test.sh", None) not in runs:
        faults.append("./test.sh does not run on every push")
    if ("tools/release.sh", ON_TAG) not in runs:
        faults.append("tools/release.sh does not run on a version tag")
    elif "./test.sh" in order and order.index("tools/release.sh") < order.index("./test.sh"):
        faults.append("tools/release.sh runs before ./test.sh, which installs what it needs")
    return faults


if __name__ == "__main__":
    faults = check(sys.argv[1])
    for fault in faults:
        print(f"{sys.argv[1]}: {fault}")
    sys.exit(1 if faults else 0)
