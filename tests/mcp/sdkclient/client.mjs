// Connects through the stdio bridge given on the command line, lists the tools and reads the latest clip.
// Prints one JSON line: {"tools": [...names], "latest": <tool result>}.
import { Client } from "@modelcontextprotocol/sdk/client/index.js";
import { StdioClientTransport } from "@modelcontextprotocol/sdk/client/stdio.js";

const [command, ...args] = process.argv.slice(2);
// The SDK's default environment: HOME, PATH, USER and little else, as AI apps start their servers.
const transport = new StdioClientTransport({ command, args, stderr: "pipe" });
const client = new Client({ name: "sdk-probe", version: "1.0.0" });
await client.connect(transport);
const listed = await client.listTools();
const latest = await client.callTool({ name: "get_latest_clip", arguments: {} });
console.log(JSON.stringify({ tools: listed.tools.map((t) => t.name), latest }));
await client.close();
