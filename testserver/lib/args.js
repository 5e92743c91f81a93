'use strict';

function parseArgs(argv) {
  const args = { port: 0, host: '127.0.0.1', tlsCert: null, tlsKey: null, parentPid: 0,
    exitWithStdin: false, scenario: null };
  for (let i = 0; i < argv.length; i++) {
    const a = argv[i];
    const next = () => {
      if (i + 1 >= argv.length) throw new Error(`missing value after ${a}`);
      return argv[++i];
    };
    switch (a) {
      case '--port': args.port = Number(next()); break;
      case '--host': args.host = next(); break;
      case '--tls-cert': args.tlsCert = next(); break;
      case '--tls-key': args.tlsKey = next(); break;
      case '--parent-pid': args.parentPid = Number(next()); break;
      case '--exit-with-stdin': args.exitWithStdin = true; break;
      case '--scenario': args.scenario = next(); break;
      default: throw new Error(`unknown argument ${a}`);
    }
  }
  if (!!args.tlsCert !== !!args.tlsKey) throw new Error('--tls-cert and --tls-key go together');
  return args;
}

module.exports = { parseArgs };
