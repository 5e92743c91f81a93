'use strict';
// The Bayeux endpoint, served by faye at "/faye".

const faye = require('faye');

const MOUNT = '/faye';

function create() {
  return new faye.NodeAdapter({ mount: MOUNT, timeout: 45 });
}

function owns(pathname) {
  return pathname === MOUNT || pathname.startsWith(`${MOUNT}/`);
}

module.exports = { MOUNT, create, owns };
