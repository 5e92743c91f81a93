'use strict';
// Ends the server when the process that started it goes, so no test leaves one behind.

function start(args, exit) {
  if (args.exitWithStdin) {
    process.stdin.on('end', exit);
    process.stdin.on('close', exit);
    process.stdin.on('error', exit);
    process.stdin.resume();
  }
  if (args.parentPid > 0) {
    const timer = setInterval(() => {
      try {
        process.kill(args.parentPid, 0);
      } catch (e) {
        if (e.code === 'ESRCH') exit();
      }
    }, 500);
    timer.unref();
  }
}

module.exports = { start };
